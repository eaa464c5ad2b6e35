/*
 * Names the fields of the saved Arena run and sets the limits that a stored record must keep
 * before the menu builds a run from it.
 */
#include "campaign/arena/arena_saved_progress.h"

#include "campaign/arena/arena_run.h"
#include "platform/base/lists.h"

namespace tarnwick {
namespace {

/// More than any run can earn, and far from overflowing.
constexpr int kMostWins = 100'000;
// Even the most wins at 12 each come to 1,200,000, which is below this.
constexpr float kMostBalancer = 2'000'000;

}  // namespace

void ArenaSavedProgress::Describe(RecordFields& fields) {
    fields("heroSpriteInt", heroSpriteInt);
    fields("losses", losses);
    fields("wins", wins);
    fields("balancer", balancer);
    fields("cardsInDeck", cardsInDeck);
    fields("skillsEquipped", skillsEquipped);
    fields("cardChoices", cardChoices);
    fields.Expect(losses >= 0 && losses <= ArenaRun::kMaxLosses, "losses is out of range");
    fields.Expect(wins >= 0 && wins <= kMostWins, "wins is out of range");
    // A balancer that is not a number fails too, since its comparisons are false.
    fields.Expect(balancer >= 0 && balancer <= kMostBalancer, "balancer is out of range");
    // Fewer cards are fine, as a run is also saved in the middle of its draft.
    fields.Expect(Count(cardsInDeck) <= ArenaRun::kDeckSize, "the deck has too many cards");
    fields.Expect(Count(skillsEquipped) <= ArenaRun::kSkills, "too many skills are equipped");
}

}  // namespace tarnwick
