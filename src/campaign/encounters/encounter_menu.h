#pragma once

#include <string>

#include "meta/hub/menu.h"

namespace tarnwick {

class Encounter;
class EnemyInfoPanel;
class Image;
class Label;
struct CutSceneEndedEvent;
struct PlayerReachedEncounterEvent;

/// What the player sees on reaching an encounter: the way into the battle, or once that is won,
/// its aftermath.
class EncounterMenu : public Menu {
public:
    /// The encounter last shown, which is the one fought.
    Handle<Encounter> battle;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowEncounter(Encounter& encounter);
    void HideMenu() override;
    /// Records the first win of `battle`, and grants its rewards.
    void CompleteEncounter();
    /// Does nothing for a battle without a closing cut-scene.
    void ShowPostMatchCutScene();

private:
    /// What the end of a cut-scene leads to.
    enum class AfterCutScene { Nothing, Battle, Aftermath };

    void OnStart() override;
    void OnEncounterReached(const PlayerReachedEncounterEvent& arrival);
    void OnCutSceneEnded(const CutSceneEndedEvent& ended);
    void ShowPreMatch();
    void ShowAftermath();

    /// Checks the hero's cards and level first; in the aftermath it plays the closing cut-scene.
    void ShowCutScene();
    void ShowPreMatchCutScene();
    void BeginBattle();
    void ReBattlePressed();
    void ReceipePressed();
    void ShowLocationInfo();
    std::string Translated(const std::string& english) const;

    Handle<Label> _titleText;
    Handle<Label> _locationText;
    Handle<Label> _battleNameText;
    Handle<Label> _summaryText;
    Handle<Image> _viewImage;
    Handle<Image> _encounterIcon;
    /// Each holds the controls of its view.
    Handle<GameObject> _preMatchView;
    Handle<GameObject> _aftermathView;
    Handle<Label> _recommendedHeroLevelText;
    Handle<GameObject> _replayButton;
    Handle<GameObject> _recipeImage;
    Handle<EnemyInfoPanel> _battleInfoPanel;

    AfterCutScene _afterCutScene = AfterCutScene::Nothing;
};

}  // namespace tarnwick
