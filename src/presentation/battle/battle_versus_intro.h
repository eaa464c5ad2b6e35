#pragma once

#include "engine/core/base_game_system.h"

namespace tarnwick {

class Camera;
class CardOnBoardCanvas;
class Label;
class Template;
struct AudioClip;

/// The screen on which the two heroes face each other while a battle is being prepared.
class BattleVersusIntro : public BaseGameSystem {
public:
    void ShowMenu(const BattleDefinition& battle);
    void HideMenu();

    void Describe(Fields& fields) override;

private:
    void Blast();

    Handle<CardOnBoardCanvas> _enemyHeroCOBC;
    Handle<CardOnBoardCanvas> _playerHeroCOBC;
    Handle<Label> _enemyNameText;
    Handle<Label> _playerNameText;
    Handle<Camera> _camera;
    const Template* _blastPrefab = nullptr;
    const AudioClip* _blastAudio = nullptr;
};

}  // namespace tarnwick
