#pragma once

#include "engine/core/base_game_system.h"

namespace tarnwick {

class HeroClassMenu;
class Label;
class ProgressBar;

/// The hero menu's first page: who the hero is, and a tab for each class.
class CharacterPanel : public BaseGameSystem {
public:
    Handle<HeroClassMenu> heroClassMenu;
    /// Its children are the class buttons, in `HeroClass` order.
    Handle<GameObject> classButtonPanel;
    Handle<Label> heroNameText;
    Handle<Label> hpText;
    Handle<Label> goldText;
    Handle<Label> currentLevelXPText;
    Handle<Label> requiredXPText;
    Handle<ProgressBar> xpProgressBar;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Shows the hero as it stands, with the first class selected.
    void ShowMenu();

private:
    void DrawExperience();
    void ChangeClass(int classNumber);
};

}  // namespace tarnwick
