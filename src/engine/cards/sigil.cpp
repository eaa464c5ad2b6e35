/*
 * Counts a sigil down as its player's turns begin, from the authored duration loaded by
 * InitialiseStats to the discard in ReduceDuration.
 */
#include "engine/cards/sigil.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/number_ranges.h"
#include "platform/content/fields.h"

namespace tarnwick {

void Sigil::Describe(Fields& fields) {
    Card::Describe(fields);
    fields("duration", initialDuration, kTurnsOrEndlessRange);
    fields("triggerOnExpiry", triggerOnExpiry);
}

void Sigil::OnCreationScript() {
    Card::OnCreationScript();
    Listen<&Sigil::OnBeforeTurnStarted>();
}

void Sigil::InitialiseStats() {
    Card::InitialiseStats();
    _turnsRemaining = initialDuration;
}

bool Sigil::IsInPlay() const {
    return controllingPlayer && Contains(controllingPlayer->sigilsInPlay, this);
}

void Sigil::SetTurnsRemamining(int turns) {
    _turnsRemaining = turns;
    PublishStatusChanged();
}

void Sigil::OnBeforeTurnStarted(const BeforeTurnStartedEvent& turn) {
    if (controllingPlayer != turn.currentPlayer) return;
    // The first player's turn in round 0 costs nothing, while the other player's turn in that
    // round does.
    const bool spared = turn.round <= 0 && turn.currentPlayer->IsPlayer1();
    if (!spared) ReduceDuration();
}

void Sigil::ReduceDuration() {
    if (!IsInPlay()) return;
    if (_turnsRemaining >= 1) --_turnsRemaining;
    // From 2 the counter drops to 1 and stops here; -1 is not lowered, so it stops here too; 1
    // drops to 0 and expires.
    if (_turnsRemaining != 0) return PublishStatusChanged();
    // Queued before the discard, while the sigil is still in its row.
    if (triggerOnExpiry && !abilities.empty()) GC().StackTrigger(MainAbility());
    controllingPlayer->DiscardCard(*this);
}

}  // namespace tarnwick
