/*
 * Counts the purse up to its new amount for two seconds, then fades the popup out and hides it.
 */
#include "gauntlet/rewards/rogue_like_gold_reward_menu.h"

#include "gauntlet/run/rogue_like_deck_menu.h"
#include "platform/base/rounding.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kCountSeconds = 2;
constexpr float kFadeSeconds = 0.7F;

}  // namespace

void RogueLikeGoldRewardMenu::Describe(Fields& fields) {
    fields.Required("goldText", _goldText);
}

void RogueLikeGoldRewardMenu::ShowMenu(int goldRewarded) {
    // Stops the tweens of an earlier showing, whose end would otherwise hide this one too soon.
    HideMenu();
    Object().SetActive(true);
    // An earlier fade may have left the opacity at 0.
    Object().opacity = 1;
    // With 120 gold in the purse and 20 of it new, the count runs from 100 to 120.
    const int before = Run().currentGold - goldRewarded;
    _goldText->SetNumber(before);
    TweenValue(Object(), static_cast<float>(before), static_cast<float>(Run().currentGold),
               kCountSeconds, [text = _goldText](float gold) { text->SetNumber(RoundToInt(gold)); },
               {.ease = Ease::OutSine});
    TweenFade(Object(), 0, kFadeSeconds,
              {.delay = kCountSeconds, .then = [self = Handle(this)] { self->HideMenu(); }});
}

void RogueLikeGoldRewardMenu::HideMenu() {
    CancelTweens(Object());
    Menu::HideMenu();
}

}  // namespace tarnwick
