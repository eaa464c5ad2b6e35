/*
 * Turns the Gauntlet's choices into whole-number scores that can be compared. The map choice sums
 * point scores from the far end back towards the hero, then takes the best of the points open now.
 * The hero's lost life shifts those scores towards rest and away from battles.
 */
#include "rig/bots/gauntlet_choices.h"

#include "engine/cards/creature.h"
#include "engine/cards/hero.h"
#include "engine/cards/weapon.h"
#include "gauntlet/run/rogue_like_deck_menu.h"

namespace tarnwick {
namespace {

/// A dearer card waits in the hand for most of a battle.
constexpr int kBestCost = 4;
constexpr int kGoldWorthAVisit = 50;

int WorthOfPoint(RogueLikePointType type, const RogueLikeDeckMenu& run) {
    switch (type) {
        case RogueLikePointType::CampSite: return NeedsRest(run) ? 5 : 3;
        case RogueLikePointType::Shop: return run.currentGold >= kGoldWorthAVisit ? 3 : 0;
        case RogueLikePointType::EasyEncounter: return NeedsRest(run) ? -2 : 2;
        case RogueLikePointType::MediumEncounter: return NeedsRest(run) ? -6 : -1;
        default: return 1;
    }
}

}  // namespace

int Appeal(const Card* card) {
    if (card->cardDescription.starts_with("A curse")) return -1;
    const int kind = Is<Creature>(card) ? 4 : Is<Weapon>(card) ? 2 : 0;
    // Peaks at 4 and falls by one for each step of cost away: costs 1 and 7 both give 1, and 8 or
    // more gives 0.
    const int cost = std::max(kBestCost - std::abs(card->manaCost - kBestCost), 0);
    return kind + cost + 2 * card->rogueLikeCardLevel;
}

bool NeedsRest(const RogueLikeDeckMenu& run) {
    const Hero& hero = run.GetHero();
    return hero.GetMaxLife() - hero.GetCurrentLife() >= run.campSiteHealingAmount * 3 / 4;
}

PointIndex ChooseNextPoint(const SeasonMap& map, const RogueLikeDeckMenu& run) {
    // The points are listed column by column, so the best way on from each is known before it.
    const int points = Count(map.allMapPoints);
    // Empty compares below any number, so a best way of -6 is kept rather than lost to a starting
    // 0.
    std::vector<std::optional<int>> bestWayOn(points);
    std::vector<int> worth(points);
    std::vector<PointIndex> reachable;
    for (PointIndex point = points - 1; point >= 0; --point) {
        worth[point] =
            WorthOfPoint(map.allMapPoints[point].pointType, run) + bestWayOn[point].value_or(0);
        for (const PointIndex before : map.allMapPoints[point].linkedBackPoints) {
            bestWayOn[before] = std::max(bestWayOn[before], std::optional(worth[point]));
        }
        if (map.IsReachable(point)) reachable.push_back(point);
    }
    if (reachable.empty()) throw std::runtime_error("The map leaves the hero no move");
    // Equal scores go to the point pushed first, which is the later one in the map's list.
    return std::ranges::max(reachable, {}, [&](PointIndex point) { return worth[point]; });
}

}  // namespace tarnwick
