/*
 * Picks one move at a time and keeps no state between calls, so each choice is worked out afresh
 * from the player's present position. Legal moves are first cut down to the best one for each
 * card, and then to the set that fits the mana. A set that reaches the enemy hero's toughness goes
 * first, then the play that should come earliest, then the best attack, and a pass when nothing is
 * left.
 */
#include "rig/play/sensible_player.h"

#include <optional>

#include "engine/battle/player.h"
#include "rig/play/move_worth.h"

namespace tarnwick {
namespace {

struct Option {
    Move move;
    float worth = 0;
};
using Options = std::vector<Option>;

// Attacks cost no mana. The floor at 0 keeps a reduced cost from pointing past the end of the
// table in BestForMana.
int CostOf(const Option& option) {
    return IsAttack(option.move) ? 0 : std::max(option.move.card->GetModifiedManaCost(), 0);
}

float TotalWorth(const Options& options) {
    float total = 0;
    for (const Option& option : options) total += option.worth;
    return total;
}

/// Each card's best move by `worthOf`, where that is worth anything.
template <class WorthOf>
Options BestOfEachCard(const std::vector<Move>& moves, WorthOf worthOf) {
    Options best;
    for (const Move& move : moves) {
        const Option option{move, worthOf(move)};
        if (option.worth <= 0) continue;
        // A card enters the list once, so no plan can use it twice. On equal worth the earlier
        // move stays.
        const auto known = std::ranges::find(best, move.card, [](auto& o) { return o.move.card; });
        if (known == best.end()) {
            best.push_back(option);
        } else if (option.worth > known->worth) {
            *known = option;
        }
    }
    return best;
}

/// The options that together are worth the most for that much mana.
Options BestForMana(const Options& options, int mana) {
    std::vector<Options> bestFor(std::max(mana, 0) + 1);
    for (const Option& option : options) {
        // Budgets run downwards so that an option is not added to a set that already holds it.
        // With 3 mana, options of cost 2 worth 4 and cost 1 worth 3 give 7 at budget 3, and a
        // later one of cost 3 worth 6 does not replace them.
        for (int budget = Count(bestFor) - 1; budget >= CostOf(option); --budget) {
            Options with = bestFor[budget - CostOf(option)];
            with.push_back(option);
            if (TotalWorth(with) > TotalWorth(bestFor[budget])) bestFor[budget] = std::move(with);
        }
    }
    return bestFor.back();
}

std::optional<Move> FirstBlowOfAWin(const Player& player, const std::vector<Move>& moves) {
    const Hero& enemy = player.GetOpponent().GetHero();
    const auto damage = [](const Move& move) { return static_cast<float>(DamageToHero(move)); };
    // Here worth is damage to the hero, so blows of 4 and 2 are enough against a toughness of 6.
    // Only the first is returned, and the next call counts again.
    const Options blows = BestForMana(BestOfEachCard(moves, damage), player.GetResourcesThisTurn());
    if (blows.empty() || TotalWorth(blows) < static_cast<float>(Toughness(enemy))) return {};
    return blows.front().move;
}

/// What strengthens other cards comes before them, and what is aimed comes last, when it has the
/// most to choose from.
int PlaceInTurn(const Option& option) {
    if (Is<Sigil>(option.move.card)) return 0;
    if (Is<Weapon>(option.move.card)) return 1;
    if (Is<Creature>(option.move.card)) return 2;
    return option.move.kind == Move::Kind::Aim ? 4 : 3;
}

std::optional<Move> NextPlay(const Player& player, const std::vector<Move>& moves) {
    const std::vector<Move> plays = Filtered(moves, std::not_fn(IsAttack));
    const Options plan =
        BestForMana(BestOfEachCard(plays, WorthOfPlay), player.GetResourcesThisTurn());
    if (plan.empty()) return {};
    // Among plays with the same place, the first in the plan is taken.
    return std::ranges::min(plan, {}, PlaceInTurn).move;
}

std::optional<Move> NextAttack(const std::vector<Move>& moves) {
    const Options attacks = BestOfEachCard(Filtered(moves, IsAttack), WorthOfAttack);
    if (attacks.empty()) return {};
    return std::ranges::max(attacks, {}, &Option::worth).move;
}

}  // namespace

Move ChooseSensibleMove(const Player& player) {
    // Passes must go before the worth functions see the moves, as those do not take them.
    const std::vector<Move> moves = Filtered(LegalMoves(player), [](const Move& move) {
        return move.kind != Move::Kind::Pass && !KillsOwnHero(move);
    });
    if (const auto blow = FirstBlowOfAWin(player, moves)) return *blow;
    if (const auto play = NextPlay(player, moves)) return *play;
    return NextAttack(moves).value_or(Move::Pass());
}

}  // namespace tarnwick
