// The test mode's check of the content: every card that content names must be one the player's
// catalogue knows, each identifier must belong to one card, and the cards' English must match the
// English table. It only writes to the log.

#include <fmt/core.h>

#include <algorithm>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/place.h"
#include "campaign/world/world_map_control.h"
#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/card.h"
#include "engine/cards/hero.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/hero/class_definition.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/options/options_menu.h"
#include "meta/shops/shop_definition.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/widgets/dropdown.h"

namespace tarnwick {
namespace {

/// How many times the Gauntlet's list takes in the upgrades of what it holds.
constexpr int kUpgradeSteps = 3;
// TestCards walks the classes in this order. A class left out of the list would have its level
// rewards skipped without a word in the log.
constexpr HeroClass kClassOrder[] = {HeroClass::Warrior, HeroClass::Mage,        HeroClass::Rogue,
                                     HeroClass::Priest,  HeroClass::Necromancer, HeroClass::Ninja,
                                     HeroClass::Monk};

// Keeps the order of first appearance and drops null. Cards are told apart by address and not by
// identifier: two objects with the same uniqueID both stay in the list, which is what lets
// CheckDuplicateIDs find them.
void AddNew(std::vector<const Card*>& list, const Card* card) {
    if (card && std::find(list.begin(), list.end(), card) == list.end()) list.push_back(card);
}

void AddAllNew(std::vector<const Card*>& list, const std::vector<Card*>& cards) {
    for (const Card* card : cards) AddNew(list, card);
}

/// An upgrade shares its card's words, so it is checked under its card's keys.
const Card& Words(const Card& card) {
    // Only one step is followed. If C improves B and B improves A, then C is checked under the
    // keys of B, not those of A.
    return card.improves ? *card.improves : card;
}

/// Cards have no name of their own beside their identifier.
const std::string& ObjectName(const Card& card) {
    return card.uniqueID;
}

}  // namespace

// Looks the card up by identifier, so a different object with the same uniqueID also satisfies it.
// Null entries pass in silence.
void MenuSystem::ResolveForCheck(const Card* card) const {
    if (card && !heroMenu->GetCardByID(card->uniqueID)) {
        GetScene().log.Error("Card not in all cards list: " + card->uniqueID + " " +
                             ObjectName(*card));
    }
}

// Works in two stages. First each source of cards (class levels, encounter rewards, recipes,
// shops) is held against the catalogue through ResolveForCheck; then the campaign's cards are
// gathered once into a list for the checks of identifiers, names and English texts. A finding is
// logged and the run goes on, so one start reports them together.
void MenuSystem::TestCards() {
    GetScene().log.Info("Test Mode Enabled: Performing uniqueID checks");
    const std::vector<QuestDefinition*>& quests = campaignMenu->questMenu->progress.allQuests;

    for (const HeroClass heroClass : kClassOrder) {
        for (const LevelRewards& level : ClassDefinition::Of(GetScene(), heroClass).cardChoices) {
            // A level offers cards in three lists; the pointers let one loop serve them without
            // copying.
            for (const auto* cards :
                 {&level.startingCards, &level.choiceOfCards1, &level.choiceOfCards2}) {
                for (const Card* card : *cards) ResolveForCheck(card);
            }
        }
    }
    for (const QuestDefinition* quest : quests) {
        for (const Encounter* battle : quest->battles) {
            for (const Card* card : battle->cardsRewarded) ResolveForCheck(card);
        }
    }
    for (const QuestDefinition* quest : quests) {
        for (const Encounter* battle : quest->battles) {
            for (const CraftingRecipe* recipe : battle->craftingRecipes) {
                ResolveForCheck(recipe->cardOut);
            }
        }
    }
    for (const LocationID id : EnumValues<LocationID>()) {
        const Place& place = campaignMenu->worldMapControl->GetMapLocationByID(id).GetPlace();
        // A place may have no shop, and then it has nothing to check.
        if (!place.shop) continue;
        for (const Card* card : place.shop->cardsOnSale) ResolveForCheck(card);
    }

    const std::vector<const Card*> campaignCards = CampaignCardsForCheck();
    CheckDuplicateIDs(campaignCards);
    for (const Card* card : campaignCards) {
        const std::string key = Words(*card).uniqueID + "CardName";
        // An empty default is passed instead of none. Both an empty answer and the key handed back
        // count as a missing name, so the test holds whichever way the lookup reports a gap.
        const std::string found = GetLocalizedString(key, std::string());
        if (found.empty() || found == key) {
            GetScene().log.Error("Non Localized Card ID found: " + ObjectName(*card) + " " +
                                 card->uniqueID);
        }
    }
    // The next checks compare the cards' own English with the table of the language now chosen. In
    // any language but the dropdown's first, nearly every card would be reported, so they are left
    // out.
    if (optionsMenu->languageDropdown->Value() != 0) return;
    CheckEnglishTexts(campaignCards, "");
    // Gauntlet cards get only this comparison, with texts stored under keys that begin with RL;
    // they take no part in the duplicate or missing-name checks above.
    CheckEnglishTexts(GauntletCardsForCheck(), "RL");
}

// Starts from the player's catalogue and adds what the encounters bring: the enemy's hero and
// deck, and the cards that either side has in play at the start. Many encounters may share a card,
// and AddNew keeps it once.
std::vector<const Card*> MenuSystem::CampaignCardsForCheck() const {
    std::vector<const Card*> cards;
    AddAllNew(cards, heroMenu->allPlayerCardsDeck->startingCards);
    for (const QuestDefinition* quest : campaignMenu->questMenu->progress.allQuests) {
        for (const Encounter* battle : quest->battles) {
            const PreconDeck& enemy = Required(battle->deck2);
            AddNew(cards, enemy.hero);
            AddAllNew(cards, enemy.startingCards);
            AddAllNew(cards, battle->cardsInPlay2);
            AddAllNew(cards, battle->sigilsInPlay2);
            AddAllNew(cards, battle->skillsInPlay2);
            AddAllNew(cards, battle->cardsInPlay1);
        }
    }
    return cards;
}

std::vector<const Card*> MenuSystem::GauntletCardsForCheck() const {
    std::vector<const Card*> cards;
    for (const PreconDeck* deck : rogueLikeMenu->rogueLikeDeckMenu->rogueLikeClassesStartingDecks) {
        AddAllNew(cards, deck->startingCards);
    }
    // Each pass reaches one upgrade further. From a starting card A with the chain A to B to C to
    // D, the passes add B, then C, then D; a fifth card in the chain would stay unchecked until
    // kUpgradeSteps is raised.
    for (int step = 0; step < kUpgradeSteps; ++step) {
        // The copy is needed because AddAllNew appends to cards, and growing a vector while
        // looping over it invalidates the loop's iterators. It also keeps a pass from following
        // the upgrades that it has just added.
        const std::vector<const Card*> before = cards;
        for (const Card* card : before) AddAllNew(cards, card->upgradeCards);
    }
    return cards;
}

// Compares each card with each other one in both directions, so a pair that shares an identifier
// is logged twice, and three such cards give six lines. The time grows with the square of the
// list.
void MenuSystem::CheckDuplicateIDs(const std::vector<const Card*>& cards) const {
    for (const Card* first : cards) {
        for (const Card* second : cards) {
            if (first == second || first->uniqueID != second->uniqueID) continue;
            GetScene().log.Error("Duplicate Card ID found: " + ObjectName(*first) + " " +
                                 first->uniqueID + " " + ObjectName(*second));
        }
    }
}

void MenuSystem::CheckEnglishTexts(const std::vector<const Card*>& cards,
                                   const std::string& prefix) const {
    Log& log = GetScene().log;
    for (const Card* card : cards) {
        const Card& words = Words(*card);
        // The prefix comes before the identifier. With the prefix RL and the identifier Wolf, the
        // keys are RLWolfCardName and RLWolfCardDescription.
        const std::string stem = prefix + words.uniqueID;
        const std::string name = GetLocalizedString(stem + "CardName");
        if (words.cardName != name) {
            log.Error("Incorrect Card Name found: " + ObjectName(*card) + " " + card->uniqueID +
                      " " + words.cardName + " != " + name);
        }
        const std::string descriptionKey = stem + "CardDescription";
        const std::string description = GetLocalizedString(descriptionKey);
        if (words.cardDescription.empty()) {
            // For a card without a description, getting the key itself back is taken to mean that
            // the table has no entry, which is right. Any other answer is a text that the card
            // lacks.
            if (description != descriptionKey) {
                log.Error("Missing Card Description found: " + ObjectName(*card) + " " +
                          card->uniqueID + " - " + description);
            }
            continue;
        }
        // A card's text may write a line break as the two characters backslash and n, whereas the
        // table's text is compared with a real one. Without this step such a description would
        // differ from an identical translation.
        const std::string english = ReplaceAll(words.cardDescription, "\\n", "\n");
        if (english != description) {
            log.Error(fmt::format("Incorrect Card Description found: {} {} {} != {}",
                                  ObjectName(*card), card->uniqueID, english, description));
        }
    }
}

}  // namespace tarnwick
