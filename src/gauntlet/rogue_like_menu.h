#pragma once

#include "meta/hub/menu.h"

namespace tarnwick {

class RogueLikeCardPickerMenu;
class RogueLikeClassChoiceMenu;
class RogueLikeDeckMenu;
class RogueLikeEventMenu;
class RogueLikeGoldRewardMenu;
class RogueLikeMap;
class RogueLikeShopMenu;

/// The Gauntlet's root panel. The mode's panels are its children.
class RogueLikeMenu : public Menu {
public:
    Handle<RogueLikeMap> rogueLikeMap;
    Handle<RogueLikeDeckMenu> rogueLikeDeckMenu;
    Handle<RogueLikeClassChoiceMenu> rogueLikeClassChoiceMenu;
    Handle<RogueLikeShopMenu> rogueLikeShopMenu;
    Handle<RogueLikeEventMenu> rogueLikeEventMenu;
    Handle<RogueLikeCardPickerMenu> rogueLikeCardPickerMenu;
    Handle<RogueLikeGoldRewardMenu> rogueLikeGoldRewardMenu;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Enters the mode, with all its panels hidden.
    void ShowMenu();
    void HideAll();

    // Between the map and the run screen these slide. During a slide they do nothing.
    void ShowDeckMenu();
    void ShowMap();

private:
    /// `direction` is 1 when the panels move to the right, and -1 when to the left.
    void Slide(Menu& leaving, Menu& coming, float direction);
    void SetSliding(bool sliding);

    bool _sliding = false;
};

}  // namespace tarnwick
