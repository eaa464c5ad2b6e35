/*
 * Gives a status effect its authored data, its shown text and its countdown. OtherStartItems
 * subscribes ReduceDuration to the start of turns; that method takes one turn off and, at 0, has a
 * bearing character drop the effect.
 */
#include "engine/cards/card_effect.h"

#include <fmt/core.h>

#include "engine/battle/player.h"
#include "engine/cards/number_ranges.h"
#include "engine/core/screen_services.h"
#include "platform/content/fields.h"

namespace tarnwick {

void CardEffect::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields("name", name);
    fields("text", description);
    fields("duration", initialDuration, kEffectTurnsRange);
}

std::string CardEffect::GetDescription() const {
    std::string text = FillIn(Menus().GetLocalizedString(name + "EffectDescription", description));
    if (currentDuration < 1) return text;
    return fmt::format("{} {} {}", text, currentDuration, Menus().GetLocalizedString("turn(s)"));
}

std::string CardEffect::QuotedName() const {
    return Menus().GetLocalizedString(name);
}

void CardEffect::OtherStartItems() {
    Listen<&CardEffect::ReduceDuration>();
}

Targets CardEffect::CalculateTargets(Character* target) {
    return target ? Targets{target, &ThisCard()} : Targets{&ThisCard()};
}

void CardEffect::RemoveFromBearer() {
    // An effect that is already destroyed must not be taken off its bearer a second time.
    if (!IsDestroyed()) ThisCard().RemoveCardEffect(*this);
}

void CardEffect::ReduceDuration(const BeforeTurnStartedEvent& turn) {
    // Applied for 2 turns, an effect goes to 1 and then 0 as the applying player's turns start.
    // One that begins at 0 or less stops here each time, so it never runs out.
    if (currentDuration < 1 || playerTurnEffectCreated != turn.currentPlayer) return;
    --currentDuration;
    ThisCard().PublishStatusChanged();
    if (currentDuration == 0 && Is<Character>(&ThisCard())) RemoveFromBearer();
}

}  // namespace tarnwick
