// The hero menu as the keeper of the campaign hero: loading, saving and granting.

#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "meta/hero/hero_menu.h"
#include "meta/saving/save_control.h"
#include "platform/content/catalog.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

// One loss takes back two wins: from 10 a loss leads to 0. From 20 a win gives 25, and further
// wins leave it there.
constexpr int kBalancingAfterWin = 5;
constexpr int kBalancingAfterLoss = -10;
constexpr int kBalancingLimit = 25;

/// A list of the hero's cards, and the member of the record that stores it.
struct StoredList {
    // Pointers to members, so that one loop can apply each pair to the hero's `cards` and to the
    // record.
    std::vector<Card*> HeroCards::*cards;
    std::vector<std::string> HeroSavedProgress::*ids;
};

// Loading and saving both walk this table. A list without a row here would be neither read nor
// written.
constexpr StoredList kStoredLists[] = {
    {&HeroCards::cardsOwned, &HeroSavedProgress::cardIDsOwned},
    {&HeroCards::cardsInDeck, &HeroSavedProgress::cardIDsInDeck},
    {&HeroCards::skillsEquipped, &HeroSavedProgress::cardIDsEquippedSkills},
    {&HeroCards::deck1, &HeroSavedProgress::deck1Strings},
    {&HeroCards::deck2, &HeroSavedProgress::deck2Strings},
    {&HeroCards::deck3, &HeroSavedProgress::deck3Strings},
};

}  // namespace

// Keeps the order and the repeats: two copies of a card give its identifier twice.
std::vector<std::string> IDsOf(const std::vector<Card*>& cards) {
    std::vector<std::string> ids;
    for (const Card* card : cards) ids.push_back(card->uniqueID);
    return ids;
}

// The catalogue is gathered and not authored, so that no reward can be left out of it and lost.
void HeroMenu::OnCreate() {
    // Has to exist before the first lookup by identifier, as `GetCardByID` searches it.
    allPlayerCardsDeck = &GetScene().Create<PreconDeck>();
    allPlayerCardsDeck->startingCards = Filtered(GetScene().Service<Catalog>().All<Card>(),
                                                 [](const Card* card) { return !Is<Hero>(card); });
}

Card* HeroMenu::GetCardByID(const std::string& cardID) const {
    Card* found = FirstWhere(allPlayerCardsDeck->startingCards,
                             [&](const Card* card) { return card->uniqueID == cardID; });
    if (!found) GetScene().log.Error("Cant find Card with ID: " + cardID);
    return found;
}

// An identifier that occurs twice gives the same template twice, which is how copies are counted.
// An unknown one is lost for good at the next save, since saving rewrites the identifiers from the
// card lists.
std::vector<Card*> HeroMenu::GetCardsByID(const std::vector<std::string>& cardIDs) const {
    std::vector<Card*> found;
    for (const std::string& cardID : cardIDs) {
        if (Card* card = GetCardByID(cardID)) found.push_back(card);
    }
    return found;
}

void HeroMenu::CheckRecord(const HeroSavedProgress& record) const {
    // `GetHeroDeck` uses this number as an index: with four portraits, 0 to 3 pass.
    if (record.avatarImageInt < 0 || record.avatarImageInt >= Count(avatarSprites)) {
        throw DamagedRecord("avatarImageInt is out of range");
    }
    if (Count(record.cardIDsEquippedSkills) > HeroCards::kMaxSkills) {
        throw DamagedRecord("too many skills are equipped");
    }
    for (const std::string& cardID : record.cardIDsEquippedSkills) {
        const Card* card = GetScene().Service<Catalog>().Find<Card>(cardID);
        // An identifier that finds no card is let through here; loading logs it and leaves it out.
        if (card && !Is<Skill>(card)) throw DamagedRecord(cardID + " is equipped, but is no skill");
    }
}

HeroSavedProgress HeroMenu::NewHeroRecord() const {
    HeroSavedProgress record;
    // The deck's copies count as owned too. With ten starting cards and three spares, thirteen are
    // owned and ten are in the deck.
    record.cardIDsOwned = record.cardIDsInDeck = IDsOf(startingDeck->startingCards);
    for (const Card* spare : startingDeck->choiceOfCards1) {
        record.cardIDsOwned.push_back(spare->uniqueID);
    }
    return record;
}

void HeroMenu::LoadHeroProgress() {
    const std::string& text = SC().saveProgress.value().heroSavedProgress;
    // A text that yields no record gives a new hero. The argument of `value_or` is evaluated in
    // either case, so `startingDeck` must be set even when a saved hero is read.
    heroSavedProgress = HeroSavedProgress::CreateFromJSONString(text).value_or(NewHeroRecord());
    for (const StoredList& list : kStoredLists) {
        cards.*list.cards = GetCardsByID((*heroSavedProgress).*list.ids);
    }
    // Older records may hold copies in the deck that crafting had used up.
    cards.KeepToCopiesOwned();
    // From here on these two members are the working values. A save copies them over the record's
    // fields, so a change made only in the record would be lost.
    balancingPercentage = heroSavedProgress->balancingPercentage;
    hardMode = heroSavedProgress->hardMode;
}

void HeroMenu::SaveHeroProgress() {
    if (!heroSavedProgress) return;
    heroSavedProgress->balancingPercentage = balancingPercentage;
    heroSavedProgress->hardMode = hardMode;
    for (const StoredList& list : kStoredLists) {
        (*heroSavedProgress).*list.ids = IDsOf(cards.*list.cards);
    }
    // Comes last, once the record agrees with the lists and settings in memory.
    SC().SaveGame();
}

void HeroMenu::AddCards(const std::vector<Card*>& newCards, bool addToDeck) {
    cards.Add(newCards, addToDeck);
    SaveHeroProgress();
}

void HeroMenu::AddXP(int xp) {
    // Levels are worked out from this total when asked for, so there is no level to update here.
    // Spending a level does not lower it.
    heroSavedProgress.value().xp += xp;
    SaveHeroProgress();
}

void HeroMenu::AddGold(int gold) {
    heroSavedProgress.value().gold += gold;
    SaveHeroProgress();
}

void HeroMenu::SetHeroName(const std::string& name) {
    heroSavedProgress.value().heroName = name;
    SaveHeroProgress();
}

void HeroMenu::SetAvatarImageInt(int avatarImageInt) {
    heroSavedProgress.value().avatarImageInt = avatarImageInt;
    SaveHeroProgress();
}

int HeroMenu::GetLevelForClass(HeroClass heroClass) const {
    // The class's enum value is its index in the saved levels, so reordering `HeroClass` would
    // give saved levels to other classes.
    return heroSavedProgress.value().classLevels.at(static_cast<int>(heroClass));
}

PreconDeck& HeroMenu::GetHeroDeck() {
    // A copy of the list: later changes to the deck show here only after another call.
    _heroDeck->startingCards = cards.cardsInDeck;
    Hero& hero = *_heroDeck->hero;
    // Without a loaded slot this throws, before the unchecked access to the record below.
    hero.initialLife = GetHeroHP();
    hero.cardName = GetHeroName();
    hero.sprite = avatarSprites.at(GetAvatarImageInt());
    hero.classLevels = heroSavedProgress->classLevels;
    return *_heroDeck;
}

Hero& HeroMenu::GetHeroCard() {
    return *GetHeroDeck().hero;
}

bool HeroMenu::IsOwnHero(const Hero& hero) const {
    // Compares identity and not name: it accepts the hero template itself, or a hero whose
    // `originalTemplate` is that template.
    return &hero == _heroDeck->hero || hero.originalTemplate == _heroDeck->hero;
}

void HeroMenu::AdjustBalancing(bool won) {
    if (hardMode) return;
    // Each result moves it only towards its own limit.
    balancingPercentage =
        won ? std::min(balancingPercentage + kBalancingAfterWin, kBalancingLimit)
            : std::max(balancingPercentage + kBalancingAfterLoss, -kBalancingLimit);
}

}  // namespace tarnwick
