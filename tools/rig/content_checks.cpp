/*
 * Checks the content of a started game for texts without a translation and for cards out of a
 * player's reach. For the texts, the readers below ask for each one and throw the answer away,
 * since what counts is the list of misses that the localisation service keeps. They run once per
 * language, against whichever language is set at the time, and share a hidden scratch object on
 * which cards are drawn. The card check needs no language: it compares the catalog with the
 * Gauntlet's decks.
 */
#include "rig/content_checks.h"

#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "campaign/jobs/job_board.h"
#include "campaign/jobs/job_board_menu.h"
#include "campaign/puzzles/puzzle.h"
#include "campaign/quests/encounter.h"
#include "campaign/tutorial/tutorial_texts.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/world_map_control.h"
#include "engine/cards/card_effect.h"
#include "gauntlet/events/event_steps.h"
#include "gauntlet/events/rogue_like_event.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hero/class_definition.h"
#include "meta/hub/menu_system.h"
#include "meta/shops/shop_definition.h"
#include "platform/screens/blueprint.h"
#include "platform/screens/template.h"
#include "platform/services/localisation.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"
#include "rig/driver.h"

namespace tarnwick {
namespace {

/// Every keyed label below `object`, hidden or not.
void ReadLabels(const GameObject& object) {
    // The result of Text() is dropped on purpose: the call is made for the lookup behind it.
    for (Component* component : object.Components()) {
        if (auto* label = dynamic_cast<Label*>(component)) label->Text();
    }
    for (const GameObject* child : object.Children()) ReadLabels(*child);
}

// Cards are rendered on a real card face, so the keys asked for are those that the face builds,
// not a second list kept here.
void ReadCards(Driver& driver, GameObject& scratch) {
    const Template& face = Required(driver.Service<Catalog>().Find<Template>("CardCanvas"));
    for (Card* card : driver.Service<Catalog>().All<Card>()) {
        // An upgrade shows its card's words, and the Gauntlet's keys fall back on them too.
        if (card->improves) continue;
        face.Clone(scratch).Get<CardCanvas>().RenderMenuCard(*card);
        ReadLabels(scratch);
        // Cleared after each card, so that the labels of earlier cards do not pile up and get read
        // again.
        scratch.DestroyChildren();
    }
    for (CardEffect* effect : driver.Service<Catalog>().All<CardEffect>()) effect->GetDescription();
}

// Asks for one key per step, counted from 0: a scene of three steps asks for steps 0, 1 and 2. A
// battle may have no cut-scene, and then there is nothing to read.
void ReadCutScene(const MenuSystem& hub, const CutSceneDialogue* cutScene,
                  const std::string& sceneID) {
    if (!cutScene) return;
    for (int step = 0; step < Count(cutScene->steps); ++step) {
        hub.GetLocalizedString(CutSceneControl::StepKey(sceneID, step));
    }
}

void ReadBattles(Driver& driver) {
    const MenuSystem& hub = *driver.Central().ms;
    for (const Encounter* battle : driver.Service<Catalog>().All<Encounter>()) {
        battle->GetBattleName();
        battle->GetPreMatchSummary();
        battle->GetPostMatchSummary();
        ReadCutScene(hub, battle->preMatchCutScenePrefab, battle->OpeningCutSceneID());
        ReadCutScene(hub, battle->postMatchCutScenePrefab, battle->ClosingCutSceneID());
    }
    // The introduction hangs on the hub and not on an encounter, so the loop above does not meet
    // it.
    ReadCutScene(hub, hub.introCutScenePrefab, "intro");
    for (const Puzzle* puzzle : driver.Service<Catalog>().All<Puzzle>()) puzzle->GetBattleName();
}

void ReadWorld(Driver& driver) {
    const MenuSystem& hub = *driver.Central().ms;
    for (const LocationID id : EnumValues<LocationID>()) {
        const MapLocation& place = hub.campaignMenu->worldMapControl->GetMapLocationByID(id);
        place.GetName();
        place.GetDescription();
    }
    for (const ShopDefinition* shop : driver.Service<Catalog>().All<ShopDefinition>()) {
        for (const std::string* text : {&shop->shopName, &shop->keeperName, &shop->keeperSpeech}) {
            hub.GetLocalizedString(*text);
        }
    }
    for (const std::string& name : hub.campaignMenu->jobBoardMenu->board->enemyNames) {
        hub.GetLocalizedString(name);
    }
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        const ClassDefinition& definition = ClassDefinition::Of(driver.GetScene(), heroClass);
        // The key is made from the class's name: a class called "Mage" would be looked up as
        // "MageDescription". A change to how the game forms this key has to be made here too.
        hub.GetLocalizedString(NameOf(heroClass) + "Description", definition.description);
    }
}

void ReadGauntlet(Driver& driver) {
    const MenuSystem& hub = *driver.Central().ms;
    for (const PreconDeck* deck :
         hub.rogueLikeMenu->rogueLikeDeckMenu->rogueLikeClassesStartingDecks) {
        hub.GetLocalizedString(deck->deckName);
        hub.GetLocalizedString(deck->description);
    }
    for (const RogueLikeEvent* event : driver.Service<Catalog>().All<RogueLikeEvent>()) {
        hub.GetLocalizedString(event->eventName);
        hub.GetLocalizedString(event->introString);
        for (const auto& step : event->steps) {
            for (const std::string& choice : step->choiceStrings) hub.GetLocalizedString(choice);
        }
    }
}

void ReadTutorial(Driver& driver) {
    for (const TutorialText text : EnumValues<TutorialText>()) {
        // The English wording is itself the key, so rewording a prompt also changes what the other
        // languages must supply.
        driver.Central().ms->GetLocalizedString(std::string(EnglishOf(text)));
    }
}

/// The labels of a template as it was written: whatever the code later puts in their place, a
/// label that names a text shows it until then.
void ReadWrittenLabels(const MenuSystem& hub, const Blueprint& blueprint) {
    for (const Blueprint::Part& part : blueprint.parts) {
        // The mere presence of a "literal" field rules a label out, whatever its value. A label
        // without a "text" field is passed over as well.
        if (!part.key.starts_with("Label") || part.fields->Find("literal")) continue;
        if (const Node* text = part.fields->Find("text")) hub.GetLocalizedString(text->Text());
    }
    for (const Blueprint& child : blueprint.children) ReadWrittenLabels(hub, child);
}

void ReadScreens(Driver& driver) {
    // Two views are needed: the live scene holds texts set by code, while the templates hold what
    // was written before any code ran.
    ReadLabels(driver.GetScene().Root());
    for (const Template* screen : driver.Service<Catalog>().All<Template>()) {
        ReadWrittenLabels(*driver.Central().ms, screen->GetBlueprint());
    }
}

}  // namespace

// An upgrade is judged by the card it improves, and any other card by whether the content names
// it. An upgrade counts as unreachable when its card is found outside the Gauntlet only, even if
// something names the upgrade itself.
std::vector<std::string> UnreachableCards(Driver& driver) {
    const RogueLikeDeckMenu& run = *driver.Central().ms->rogueLikeMenu->rogueLikeDeckMenu;
    // Gathers the Gauntlet's card pool, the default starting cards and the class decks. Duplicates
    // do no harm, as the list is only searched.
    std::vector<const Card*> gauntlet(run.allRogueLikeCardsDeck->startingCards.begin(),
                                      run.allRogueLikeCardsDeck->startingCards.end());
    gauntlet.insert(gauntlet.end(), run.defaultPlayerStartingCards.begin(),
                    run.defaultPlayerStartingCards.end());
    for (const PreconDeck* deck : run.rogueLikeClassesStartingDecks) {
        gauntlet.insert(gauntlet.end(), deck->startingCards.begin(), deck->startingCards.end());
    }
    const Catalog& catalog = driver.Service<Catalog>();
    std::vector<std::string> unreachable;
    for (const Card* card : catalog.All<Card>()) {
        const bool reachable =
            card->improves ? Contains(gauntlet, card->improves) : catalog.IsNamed(*card);
        if (!reachable) unreachable.push_back(card->uniqueID);
    }
    return unreachable;
}

std::vector<std::string> MissingTranslations(Driver& driver) {
    auto& localisation = driver.Service<Localisation>();
    // Kept so that the caller gets the game back in the language it had, whatever the loop leaves
    // set.
    const SupportedLanguages before = localisation.Language();
    GameObject& scratch = driver.GetScene().Root().AddChild("Texts");
    // Switched off so that the cards drawn on it never show; ReadLabels reads them all the same.
    scratch.SetActive(false);
    std::vector<std::string> missing;
    for (const SupportedLanguages language : EnumValues<SupportedLanguages>()) {
        if (language == SupportedLanguages::English) continue;
        localisation.SetLanguage(language);
        ReadCards(driver, scratch);
        ReadBattles(driver);
        ReadWorld(driver);
        ReadGauntlet(driver);
        ReadTutorial(driver);
        ReadScreens(driver);
        // Read after all the readers and before the next language is set, because the name put in
        // front of each key is that of the current one.
        for (const std::string& key : localisation.Misses()) {
            missing.push_back(NameOf(language) + ": " + key);
        }
    }
    scratch.Destroy();
    localisation.SetLanguage(before);
    return missing;
}

}  // namespace tarnwick
