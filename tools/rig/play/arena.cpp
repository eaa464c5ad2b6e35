/*
 * Takes a driver through the Arena by taps, from opening it through drafting the best-scoring card
 * of each offer to starting a fight.
 */
#include "rig/play/arena.h"

#include "engine/cards/creature.h"
#include "meta/hub/menu_system.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

constexpr const char* kOfferPaths[] = {"Offers/First", "Offers/Second", "Offers/Third"};
/// Fights between heroes of forty life are long, and small cards run out.
constexpr int kBestCost = 5;

int Appeal(const Card* card) {
    // A creature of cost 4 scores 1 - 1 = 0, level with another kind of card at cost 5; a creature
    // of cost 1 scores -3.
    const int kind = Is<Creature>(card) ? 1 : 0;
    return kind - std::abs(card->manaCost - kBestCost);
}

}  // namespace

ArenaMenu& ArenaOf(Driver& driver) {
    return *Required(driver.Central().ms).arenaMenu;
}

void OpenArena(Driver& driver) {
    OpenMode(driver, "Arena");
    ReadNotices(driver);
}

void SelectOffer(Driver& driver, int place) {
    driver.Tap(kOfferPaths[place]);
    driver.Wait(0.3F);
}

void DraftOne(Driver& driver) {
    const std::vector<Card*> offers = ArenaOf(driver).run.cardChoices;
    // The card's index doubles as the index into kOfferPaths, so both must keep the same order.
    SelectOffer(driver, IndexOf(offers, std::ranges::max(offers, {}, Appeal)));
    driver.Tap("ArenaMenu/Ring/Confirm");
    driver.Wait(0.5F);
}

void DraftAll(Driver& driver) {
    while (driver.Find("ArenaMenu/Ring/Confirm")) DraftOne(driver);
}

void StartArenaFight(Driver& driver) {
    ReadNotices(driver);
    driver.Tap("Progress/Fight");
}

}  // namespace tarnwick
