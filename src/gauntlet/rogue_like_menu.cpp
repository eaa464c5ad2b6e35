/*
 * Switches between the Gauntlet's panels and slides the map and the run screen past each other.
 * ShowDeckMenu and ShowMap slide when the other of the two is on show, and otherwise hide all the
 * panels before opening theirs. A slide holds the _sliding flag until the leaving panel has
 * arrived, and both methods return at once while it is set.
 */
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/events/rogue_like_event_menu.h"
#include "gauntlet/rewards/rogue_like_gold_reward_menu.h"
#include "gauntlet/shop/rogue_like_card_picker_menu.h"
#include "gauntlet/shop/rogue_like_shop_menu.h"

#include "engine/battle/game_control.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/run/rogue_like_class_choice_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kSlideSeconds = 0.7F;

}  // namespace

void RogueLikeMenu::Describe(Fields& fields) {
    fields.Required("rogueLikeMap", rogueLikeMap);
    fields.Required("rogueLikeDeckMenu", rogueLikeDeckMenu);
    fields.Required("rogueLikeClassChoiceMenu", rogueLikeClassChoiceMenu);
    fields.Required("rogueLikeShopMenu", rogueLikeShopMenu);
    fields.Required("rogueLikeEventMenu", rogueLikeEventMenu);
    fields.Required("rogueLikeCardPickerMenu", rogueLikeCardPickerMenu);
    fields.Required("rogueLikeGoldRewardMenu", rogueLikeGoldRewardMenu);
}

void RogueLikeMenu::Offer(Operations& operations) {
    operations("ShowDeckMenu", &RogueLikeMenu::ShowDeckMenu);
    operations("ShowMap", &RogueLikeMenu::ShowMap);
}

void RogueLikeMenu::ShowMenu() {
    GC().gameMode = GameMode::Roguelike;
    Object().SetActive(true);
    HideAll();
}

void RogueLikeMenu::HideAll() {
    for (const GameObject* child : Object().Children()) {
        // Children that are no menus stay as they are.
        if (Menu* panel = child->GetComponent<Menu>()) panel->HideMenu();
    }
}

void RogueLikeMenu::ShowDeckMenu() {
    if (_sliding) return;
    if (rogueLikeMap->Object().IsShown()) {
        // Slide places the run screen beyond the left edge before the call below shows it.
        Slide(*rogueLikeMap, *rogueLikeDeckMenu, 1);
    } else {
        ShowMenu();
    }
    rogueLikeDeckMenu->ShowMenu();
}

void RogueLikeMenu::ShowMap() {
    if (_sliding) return;
    if (rogueLikeDeckMenu->Object().IsShown()) {
        Slide(*rogueLikeDeckMenu, *rogueLikeMap, -1);
    } else {
        HideAll();
    }
    rogueLikeMap->ShowMenu();
}

// On a panel 1000 wide with direction 1, the coming panel runs from -1000 to 0 and the leaving one
// from 0 to 1000.
void RogueLikeMenu::Slide(Menu& leaving, Menu& coming, float direction) {
    SetSliding(true);
    const float distance = direction * Object().LocalRect().Size().x;
    const auto finish = [this, leaving = Handle(&leaving)] {
        // Put back in place so that the panel is not off screen the next time it opens without a
        // slide.
        leaving->Object().position = {};
        leaving->HideMenu();
        // Only this clears the flag, so the leaving panel's tween has to reach its end.
        SetSliding(false);
    };
    coming.Object().position = {-distance, 0};
    TweenMoveLocal(coming.Object(), {}, kSlideSeconds, {.ease = Ease::InOutSine});
    TweenMoveLocal(leaving.Object(), {distance, 0}, kSlideSeconds,
                   {.ease = Ease::InOutSine, .then = finish});
}

void RogueLikeMenu::SetSliding(bool sliding) {
    _sliding = sliding;
    Object().ignoresPointer = sliding;
}

}  // namespace tarnwick
