// The Arena's run, to and from its saved record.

#include "campaign/arena/arena_menu.h"
#include "campaign/arena/arena_saved_progress.h"
#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_notices.h"

namespace tarnwick {
namespace {

/// An identifier for which `find` has no card is left out.
template <class Find>
std::vector<Card*> CardsOf(const std::vector<std::string>& cardIDs, Find find) {
    // Order and repeats are kept, as a deck may hold the same card more than once.
    std::vector<Card*> cards;
    for (const std::string& cardID : cardIDs) {
        if (Card* card = find(cardID)) cards.push_back(card);
    }
    return cards;
}

}  // namespace

void ArenaMenu::LoadArenaProgress() {
    // An equipped card that is in the pool but is no skill marks the record as damaged. An unknown
    // identifier passes here, because CardsOf leaves it out later. FindInPool is used so that the
    // missing card is not logged twice.
    const auto checkSkills = [this](const ArenaSavedProgress& stored) {
        for (const std::string& cardID : stored.skillsEquipped) {
            const Card* card = FindInPool(cardID);
            if (card && !Is<Skill>(card)) throw DamagedRecord(cardID + " is no skill");
        }
    };
    const auto record =
        LoadRecordOrNew<ArenaSavedProgress>(*this, ArenaSavedProgress::kKey, checkSkills);

    const HeroMenu& heroMenu = *MS().heroMenu;
    const auto fromPool = [this](const std::string& cardID) { return GetCardByID(cardID); };
    // A drafted card stays in the deck even after it has been taken out of the pool.
    const auto fromPoolOrCatalogue = [&](const std::string& cardID) {
        // Searches the pool without logging, since a drafted card that has left it is no error.
        Card* card = FindInPool(cardID);
        return card ? card : heroMenu.GetCardByID(cardID);
    };
    // Skills and offers must still be in the pool. If one of three offers is gone, the two that
    // remain are not a full set, and EnsureOffers draws three new ones. A deck that loses a card
    // falls below its full size and goes back to drafting.
    run = {.cardsInDeck = CardsOf(record.cardsInDeck, fromPoolOrCatalogue),
           .skillsEquipped = CardsOf(record.skillsEquipped, fromPool),
           .cardChoices = CardsOf(record.cardChoices, fromPool),
           .wins = record.wins,
           .losses = record.losses,
           .balancer = record.balancer};

    // The portrait is stored as its place in avatarSprites. A place outside the list falls back to
    // the first portrait, so the list needs at least one entry.
    const int portrait = record.heroSpriteInt;
    const bool exists = portrait >= 0 && portrait < Count(heroMenu.avatarSprites);
    Portrait() = heroMenu.avatarSprites.at(exists ? portrait : 0);
}

// The counterpart of LoadArenaProgress: a new field of the run has to be added to both, and to the
// record's Describe. Because the portrait is saved as a number, reordering avatarSprites changes
// the faces of saved runs.
void ArenaMenu::SaveArenaProgress() {
    const ArenaSavedProgress record{
        .heroSpriteInt = IndexOf(MS().heroMenu->avatarSprites, Portrait()),
        .losses = run.losses,
        .wins = run.wins,
        .balancer = run.balancer,
        .cardsInDeck = IDsOf(run.cardsInDeck),
        .skillsEquipped = IDsOf(run.skillsEquipped),
        .cardChoices = IDsOf(run.cardChoices)};
    StoreRecord(GetScene().Service<Preferences>(), ArenaSavedProgress::kKey, record);
}

Card* ArenaMenu::GetCardByID(const std::string& cardID) const {
    Card* card = FindInPool(cardID);
    if (!card) GetScene().log.Error("Cant find Card with ID: " + cardID);
    return card;
}

Card* ArenaMenu::FindInPool(const std::string& cardID) const {
    return FirstWhere(allArenaCardsDeck->startingCards,
                      [&](const Card* card) { return card->uniqueID == cardID; });
}

// Gives a reference into the hero of the first deck, so assigning to it changes the portrait
// itself. SetUpFight reads the same field to give the enemy another face.
std::string& ArenaMenu::Portrait() const {
    return battle->deck1->hero->sprite;
}

}  // namespace tarnwick
