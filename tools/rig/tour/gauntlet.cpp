/*
 * Plays a gauntlet run from the welcome screen to the hero's death, with pictures on the way. The
 * run begins through the real menus, then later seasons are reached by changing the map directly,
 * and the last map leads to the boss.
 */
#include "rig/play/gauntlet.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "meta/shared/deck_views.h"
#include "presentation/cards/card_slot_panel.h"
#include "rig/play/battle.h"
#include "rig/play/hand.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

void Show(Tour& tour, const std::string& picture) {
    tour.Wait(1);
    tour.TakePicture("gauntlet-" + picture);
}

void VisitLaterSeasons(Tour& tour) {
    RogueLikeMap& map = MapOf(tour);
    for (const int column : {4, 9, 14}) {
        // The count goes up before the map is generated and also names the picture. The hero is
        // then put on the last point of the column, marked as completed, before the menu is shown.
        ++map.seasonsCompleted;
        map.GenerateMap();
        map.playerCurrentPoint = map.GetPointsInColumn(column).back();
        map.playerCurrentPointCompleted = true;
        map.ShowMenu();
        Show(tour, "map-" + std::to_string(map.seasonsCompleted));
    }
}

void LoseToTheBoss(Tour& tour) {
    EnterPoint(tour, MapOf(tour).GetPointsInColumn(SeasonMap::kBossColumn).front());
    Show(tour, "versus");
    // Picks the first legal move that parks a card, or passes if there is none.
    const auto parkOrPass = [](const Player& player) {
        const std::vector<Move> moves = LegalMoves(player);
        const auto park = std::ranges::find(moves, Move::Kind::Park, &Move::kind);
        return park == moves.end() ? Move::Pass() : *park;
    };
    WaitForMove(tour);
    // The loop below stops once a card lies in the delay zone or WaitForMove returns false.
    const Player& player = tour.GC().GetPlayer1();
    while (WaitForMove(tour) && !player.delayedCard) CarryOut(tour, parkOrPass(player));
    Show(tour, "boss");
    // Passing on every turn leaves the win to the boss.
    PlayBattle(tour, [](const Player&) { return Move::Pass(); });
    Show(tour, "death");
}

}  // namespace

void VisitGauntlet(Tour& tour) {
    tour.StartUp();
    OpenMode(tour, "Gauntlet");
    Show(tour, "welcome");
    NameHero(tour, "Maren Ashdown");
    Show(tour, "classes");
    tour.Tap("ClassChoice/Classes/Necromancer");
    Show(tour, "classes-necromancer");
    tour.Tap("ClassChoice/Panel/Confirm");
    ReadNotices(tour);
    Show(tour, "run");
    tour.Tap(RunOf(tour).deckList->Rows().back()->Object());
    Show(tour, "run-zoom");
    tour.Tap("Run/Forward");
    // Much shorter than the second that Show waits, to catch the slide in motion.
    tour.Wait(0.3F);
    tour.TakePicture("gauntlet-slide");
    Show(tour, "map-0");
    VisitLaterSeasons(tour);
    LoseToTheBoss(tour);
}

}  // namespace tarnwick
