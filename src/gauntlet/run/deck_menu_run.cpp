// The run itself: its beginning and its end, its cards, and its record.

#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "engine/content/card_fields.h"
#include "engine/core/menu_events.h"
#include "gauntlet/map/map_data.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_class_choice_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "gauntlet/run/rogue_like_saved_progress.h"
#include "meta/hero/character_creation_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_notices.h"
#include "platform/screens/scene_loader.h"

namespace tarnwick {
namespace {

constexpr int kStartingLife = 60;

}  // namespace

void RogueLikeDeckMenu::DescribeRun(Fields& fields) {
    fields.Required("myDeck", myDeck);
    fields("rogueLikeClassesStartingDecks", rogueLikeClassesStartingDecks);
    fields.Required("allRogueLikeCardsDeck", allRogueLikeCardsDeck);
    ReadCardList(fields, "defaultPlayerStartingCards", defaultPlayerStartingCards);
    // GetHero reads through this pointer without a test and relies on the check.
    fields.Expect(
        "myDeck", [this] { return myDeck->hero != nullptr; }, "needs a hero");
    // A class's number is its deck's place in this list, and the class choice menu reads each
    // deck's hero for a picture. A missing deck or hero would break both that menu and
    // ClassChosen.
    fields.Expect(
        "rogueLikeClassesStartingDecks",
        [&decks = rogueLikeClassesStartingDecks] {
            return decks.size() == EnumNames<HeroClass>().size() &&
                   std::ranges::all_of(decks, &PreconDeck::hero);
        },
        "needs a deck with a hero for each class");
}

Hero& RogueLikeDeckMenu::GetHero() const {
    return *myDeck->hero;
}

std::vector<Card*> RogueLikeDeckMenu::GetAllCardsForLevel(int level) const {
    return Filtered(allRogueLikeCardsDeck->startingCards,
                    [level](const Card* card) { return card->rogueLikeCardLevel == level; });
}

// Starting cards, upgrades and curses are not in the pool, so all cards are searched.
Card* RogueLikeDeckMenu::GetCardByID(const std::string& uniqueID) const {
    Card* card = GetScene().Service<Catalog>().Find<Card>(uniqueID);
    // An ID that belongs to a hero is treated like an unknown one: it is logged and gives null.
    if (card && !Is<Hero>(card)) return card;
    GetScene().log.Error("Cant find Card with ID: " + uniqueID);
    return nullptr;
}

// Unknown IDs are skipped, so the result can be shorter than the input. A saved run thus still
// loads when one of its cards no longer exists; the rest keep their order.
std::vector<Card*> RogueLikeDeckMenu::GetCardsByID(
    const std::vector<std::string>& uniqueIDs) const {
    std::vector<Card*> cards;
    for (const std::string& uniqueID : uniqueIDs) {
        if (Card* card = GetCardByID(uniqueID)) cards.push_back(card);
    }
    return cards;
}

// Skills are kept in a list of their own. Nothing is saved here, so a caller that adds a card
// during a run must call SaveRogueLikeProgress, as AddGold does for gold.
void RogueLikeDeckMenu::AddCard(Card& card) {
    (Is<Skill>(&card) ? skillsEquipped : cardsInDeck).push_back(&card);
}

void RogueLikeDeckMenu::AddPreconToMyDeck(const PreconDeck& deck) {
    for (Card* card : deck.startingCards) AddCard(*card);
}

void RogueLikeDeckMenu::AddGold(int amount) {
    currentGold += amount;
    SaveRogueLikeProgress();
}

// Gathers the whole run into one record under one key, so each save replaces the last completely.
// Cards are stored by ID, not by pointer.
void RogueLikeDeckMenu::SaveRogueLikeProgress() {
    const Hero& hero = GetHero();
    RogueLikeSavedProgress record;
    // The portrait is saved as its place in avatarSprites, so reordering that list would change
    // the faces of saved heroes.
    record.heroSpriteInt = IndexOf(MS().heroMenu->avatarSprites, hero.sprite);
    record.heroName = hero.cardName;
    record.heroCurrentLife = hero.GetCurrentLife();
    record.heroMaxLife = hero.GetMaxLife();
    record.bossesDefeated = bossesDefeated;
    record.currentGold = currentGold;
    record.rogueLikeHeroStatus = rogueLikeHeroStatus;
    record.cardsInDeck = IDsOf(cardsInDeck);
    record.skillsEquipped = IDsOf(skillsEquipped);
    record.cardChoices = IDsOf(cardChoices);
    record.mapData = Map().SaveMap();
    StoreRecord(GetScene().Service<Preferences>(), RogueLikeSavedProgress::kKey, record);
}

// CheckRecord is handed to the loader so that a record can be refused before Restore changes
// anything. Without a usable record the hero counts as retired.
void RogueLikeDeckMenu::LoadRogueLikeProgress() {
    const auto loaded = LoadRecord<RogueLikeSavedProgress>(
        GetScene().Service<Preferences>(), RogueLikeSavedProgress::kKey,
        [this](const RogueLikeSavedProgress& record) { CheckRecord(record); });
    if (loaded.record) {
        Restore(*loaded.record);
    } else {
        rogueLikeHeroStatus = RogueLikeHeroStatus::Retired;
    }
    if (loaded.damage) ReportDamagedRecord(*this, *loaded.damage);
}

// Refuses what Restore could not handle: a portrait number outside the list, or a card in the
// skill list that is no skill. An ID that is not in the catalog passes, since GetCardsByID drops
// it later.
void RogueLikeDeckMenu::CheckRecord(const RogueLikeSavedProgress& record) const {
    if (record.heroSpriteInt < 0 || record.heroSpriteInt >= Count(MS().heroMenu->avatarSprites)) {
        throw DamagedRecord("heroSpriteInt is no portrait");
    }
    for (const std::string& skill : record.skillsEquipped) {
        const Card* card = GetScene().Service<Catalog>().Find<Card>(skill);
        if (card && !Is<Skill>(card)) throw DamagedRecord(skill + " is no skill");
    }
    // The result is thrown away, as the call serves only to test the map data. Restore loads a map
    // for a living hero only, so other records skip the test.
    if (record.rogueLikeHeroStatus == RogueLikeHeroStatus::Living) MapData::Read(record.mapData);
}

void RogueLikeDeckMenu::Restore(const RogueLikeSavedProgress& record) {
    cardsInDeck = GetCardsByID(record.cardsInDeck);
    // Assigned directly, without AddCard's sorting of skills from other cards, which is why
    // CheckRecord tests this list.
    skillsEquipped = GetCardsByID(record.skillsEquipped);
    cardChoices = GetCardsByID(record.cardChoices);
    SetHeroLook(record.heroSpriteInt, record.heroName);
    SetHeroLife(record.heroCurrentLife, record.heroMaxLife);
    bossesDefeated = record.bossesDefeated;
    currentGold = record.currentGold;
    rogueLikeHeroStatus = record.rogueLikeHeroStatus;
    // IsHeroLiving depends on the status, so that has to be restored first.
    if (IsHeroLiving()) Map().LoadMap(record.mapData);
}

// Const because it changes the hero card of myDeck and no member of this menu. An out-of-range
// portrait makes at() throw.
void RogueLikeDeckMenu::SetHeroLook(int portrait, const std::string& name) const {
    GetHero().cardName = name;
    GetHero().sprite = MS().heroMenu->avatarSprites.at(portrait);
}

void RogueLikeDeckMenu::SetHeroLife(int life, int maxLife) const {
    Hero& hero = GetHero();
    hero.initialLife = maxLife;
    hero.SetMaxLife(maxLife);
    hero.SetCurrentLife(life);
    hero.classLevels.clear();
}

// The first step towards a new run: CharacterCreated then sets name and portrait and opens the
// class choice, and ClassChosen begins the run.
void RogueLikeDeckMenu::StartNewCharacter() {
    HideMenu();
    MS().characterCreationMenu->ShowMenu();
}

void RogueLikeDeckMenu::CharacterCreated(int portrait, const std::string& name) {
    // This hides all of the mode's panels, so the class choice has to open after it.
    Gauntlet().ShowMenu();
    SetHeroLook(portrait, name);
    Gauntlet().rogueLikeClassChoiceMenu->ShowMenu();
}

// Resets everything the last run left behind, then fills the deck and saves once the new state is
// complete.
void RogueLikeDeckMenu::ClassChosen(int heroClass) {
    SetHeroLife(kStartingLife, kStartingLife);
    rogueLikeHeroStatus = RogueLikeHeroStatus::Living;
    // AddCard only appends, so cards of the last run would stay in the new deck without this.
    cardsInDeck.clear();
    skillsEquipped.clear();
    cardChoices.clear();
    bossesDefeated = 0;
    currentGold = 0;
    // SeasonMap::GeneratePoints reads this count and makes column 1 all campsites at 0, so it is
    // reset before the new map is made.
    Map().seasonsCompleted = 0;
    Map().GenerateMap();
    AddPreconToMyDeck(*rogueLikeClassesStartingDecks.at(heroClass));
    for (Card* card : defaultPlayerStartingCards) AddCard(*card);

    SaveRogueLikeProgress();
    ShowMenu();
    Notify(Translated(
        "Prepare yourself for a brave new adventure! After each battle your Hero's life will not "
        "restore itself. Press the forward arrow in the top right to continue."));
    MS().LogEvent("gauntlet_class_chosen_" + std::to_string(heroClass));
}

void RogueLikeDeckMenu::PlayerDied() {
    // Saved before the question appears, so reloading the scene cannot bring the hero back to
    // life.
    rogueLikeHeroStatus = RogueLikeHeroStatus::Deceased;
    SaveRogueLikeProgress();
    Publish(ChoiceMenuShownEvent{
        .notificationText = Translated("You have died, do you wish to start again?"),
        .onConfirmAction1 = [this] { GetScene().Service<SceneLoader>().ReloadScene(); },
        .onConfirmAction2 = [this] { StartNewCharacter(); },
        .buttonText1 = Translated("No thanks"),
        .buttonText2 = Translated("Yes please")});
}

// Nothing is saved, so the hero lives on until a new run has begun.
void RogueLikeDeckMenu::RetirePlayer() {
    AskToConfirm("You are about to retire and start a new Hero. Are you sure?", [this] {
        // ClassChosen sets the status back to Living once the new run begins.
        rogueLikeHeroStatus = RogueLikeHeroStatus::Retired;
        StartNewCharacter();
    });
}

}  // namespace tarnwick
