/*
 * Limits an active skill to one use per turn and to its remaining uses: SpendUse sets the turn
 * flag, and the start of its player's next turn clears it.
 */
#include "engine/cards/skill.h"

#include "engine/battle/player.h"
#include "engine/cards/number_ranges.h"
#include "engine/core/screen_services.h"
#include "platform/content/fields.h"

namespace tarnwick {

void Skill::Describe(Fields& fields) {
    Card::Describe(fields);
    fields("uses", initialUses, kTurnsOrEndlessRange);
    fields("activeAbility", activeAbility);
}

void Skill::OnCreationScript() {
    Card::OnCreationScript();
    Listen<&Skill::OnTurnStarted>();
}

bool Skill::CanBeCastThisTurn() const {
    // Testing against 0 lets a negative count pass as unlimited; SpendUse leaves such a count
    // alone.
    return activeAbility && !usedThisTurn && _usesRemaining != 0 && IsAffordableNow();
}

void Skill::SetUsesRemaining(int uses) {
    _usesRemaining = uses;
    PublishStatusChanged();
}

void Skill::SpendUse() {
    if (_usesRemaining > 0) --_usesRemaining;
    usedThisTurn = true;
    PublishStatusChanged();
}

void Skill::OnTurnStarted(const TurnStartedEvent& turn) {
    if (controllingPlayer != turn.currentPlayer) return;
    usedThisTurn = false;
    PublishStatusChanged();
}

std::string HydraIndestructible::GetCardDescription() const {
    // After 2 completed seasons the number is 7, and it takes the place of each "5" in the text.
    const std::string grown = std::to_string(Menus().GetSeasonsCompleted() + 5);
    return ReplaceAll(Card::GetCardDescription(), "5", grown);
}

}  // namespace tarnwick
