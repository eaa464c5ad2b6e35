/*
 * Checks a scenario's expectations against the state of the battle and the recorded events. For
 * the game, a side or a card, the current facts are gathered as text under their names, and
 * Compare looks up each expectation among them. Events are compared separately, limited to the
 * types that the scenario mentions. The first expectation that does not hold fails at its own
 * node, so the message points to the right place in the scenario.
 */
#include <fmt/format.h>

#include <cstdio>

#include "engine/battle/move_rules.h"
#include "library/vocabulary.h"
#include "rules_rig/event_recorder.h"
#include "rules_rig/scenario_steps.h"
#include "rules_rig/zone_check.h"

namespace tarnwick {
namespace {

using Words = std::vector<std::string>;

/// What a scenario can ask about, by name: single values, and lists.
struct Facts {
    template <class T>
    void Note(const std::string& name, const T& value) {
        // All values become text, so that one comparison serves for numbers, truth values and
        // names. A second value under the same name replaces the first.
        values[name] = fmt::format("{}", value);
    }

    std::map<std::string, std::string> values;
    std::map<std::string, Words> lists;
};

/// A value matches its own text, or a range such as "2..4".
bool Matches(const std::string& expected, const std::string& actual) {
    int low = 0;
    int high = 0;
    // Only a text with two numbers counts as a range; anything else must be equal to the letter.
    // Both ends belong to the range, so "2..4" holds for 2, 3 and 4. The actual value must then be
    // a number, as stoi throws on a text such as "none".
    if (std::sscanf(expected.c_str(), "%d..%d", &low, &high) != 2) return expected == actual;
    return low <= std::stoi(actual) && std::stoi(actual) <= high;
}

Words TextsOf(const Node& list) {
    Words texts;
    for (const Node& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

[[noreturn]] void FailList(const Node& expected, const Words& actual) {
    expected.Fail(fmt::format("is [{}]", fmt::join(actual, ", ")));
}

/// A list is compared whole with a list, and by its length with a number.
void Compare(const Node& expectations, const Facts& facts) {
    for (const Node& expected : expectations.Members()) {
        // Single values are searched before lists, which matters for a name that is in both, such
        // as "weapon".
        if (const auto value = facts.values.find(expected.Key()); value != facts.values.end()) {
            if (!Matches(expected.Text(), value->second)) {
                expected.Fail(fmt::format("is {}, not {}", value->second, expected.Text()));
            }
        } else if (const auto list = facts.lists.find(expected.Key()); list != facts.lists.end()) {
            // With three cards in hand, both 3 and "2..3" hold. A list must name the same cards in
            // the same order.
            const bool holds = expected.IsText()
                                   ? Matches(expected.Text(), std::to_string(list->second.size()))
                                   : TextsOf(expected) == list->second;
            if (!holds) FailList(expected, list->second);
        } else {
            // An unknown name fails, for a misspelt expectation would otherwise pass unnoticed.
            expected.Fail("is nothing that can be checked here");
        }
    }
}

void NoteCharacter(Facts& facts, const Character& character) {
    facts.Note("life", character.GetCurrentLife());
    facts.Note("maxLife", character.GetMaxLife());
    facts.Note("attack", character.GetCurrentAttack());
    facts.Note("shownAttack", character.GetCurrentAttackWithPrevention());
    facts.Note("attacksLeft", character.GetAttacksRemainingThisTurn());
    facts.Note("canAttack", character.CanAttackThisTurn());
    facts.Note("damageType", NameOf(character.GetBlowType()));
}

void NoteStats(Facts& facts, const Card& card) {
    // The casts are tried one after another and do not exclude each other, so a card gets the
    // facts of each kind it belongs to.
    if (const auto* character = As<Character>(&card)) NoteCharacter(facts, *character);
    if (const auto* hero = As<Hero>(&card)) facts.Note("armour", hero->GetCurrentArmor());
    if (const auto* sigil = As<Sigil>(&card)) facts.Note("turns", sigil->GetTurnsRemaining());
    if (const auto* skill = As<Skill>(&card)) facts.Note("uses", skill->GetUsesRemaining());
    if (const auto* weapon = As<Weapon>(&card)) {
        facts.Note("attack", weapon->GetCurrentAttack());
        facts.Note("durability", weapon->GetCurrentDurability());
        facts.Note("damageType", NameOf(weapon->damageType));
    }
}

void NoteEffects(Facts& facts, const Card& card) {
    // The three lists run in parallel: the same position in each belongs to the same effect. The
    // references stay valid while further names are added, as a map does not move its elements.
    Words& names = facts.lists["effects"];
    Words& turns = facts.lists["effectTurns"];
    Words& texts = facts.lists["effectTexts"];
    for (const CardEffect* effect : card.currentEffects) {
        names.push_back(effect->name);
        turns.push_back(std::to_string(effect->currentDuration));
        texts.push_back(effect->GetDescription());
    }
}

std::string ZoneOf(const Card& card) {
    // Only the zones of the player who controls the card are searched, and the first that holds it
    // is the answer.
    for (const auto& [zone, cards] : ZonesOf(*card.controllingPlayer)) {
        if (Contains(cards, &card)) return zone;
    }
    return "none";
}

Words TargetsOf(const Stage& stage, const Card& card) {
    Words names;
    // My side comes before the enemy's, and a scenario that lists the targets has to follow that
    // order.
    for (const Player* side : {stage.FindSide("me"), stage.FindSide("enemy")}) {
        for (const Card* target : BoardAndHero(*side)) {
            if (CanAimAt(card, *target)) names.push_back(stage.NameOfCard(target));
        }
    }
    return names;
}

Facts FactsOfCard(const Stage& stage, const Card& card, const Node& asked) {
    Facts facts;
    facts.Note("id", card.uniqueID);
    facts.Note("name", card.GetCardName());
    facts.Note("text", card.GetCardDescription());
    facts.Note("zone", ZoneOf(card));
    facts.Note("cost", card.GetModifiedManaCost());
    facts.Note("castable", card.CanBeCastThisTurn());
    facts.Note("collectible", card.collectible);
    NoteStats(facts, card);
    NoteEffects(facts, card);
    // Worked out only if the scenario asks for it, as it tries the card on the characters of both
    // sides.
    if (asked.Find("targets")) facts.lists["targets"] = TargetsOf(stage, card);
    // Only on request, because a choice may draw on chance.
    if (asked.Find("aiTarget")) {
        facts.Note("aiTarget", stage.NameOfCard(card.MainAbility().AIFindTarget()));
    }
    return facts;
}

Facts FactsOfSide(const Stage& stage, const Player& side) {
    Facts facts;
    facts.Note("mana", side.GetResourcesThisTurn());
    facts.Note("maxMana", side.GetMaxResourcesThisTurn());
    for (const auto& [zone, cards] : ZonesOf(side)) {
        Words& names = facts.lists[zone];
        for (const Card* card : cards) names.push_back(stage.NameOfCard(card));
    }
    // These zones are also noted as single values, so a scenario can write a name or "none".
    // Compare finds the value first and does not reach the list.
    for (const std::string slot : {"weapon", "delayed"}) {
        facts.Note(slot, facts.lists[slot].empty() ? "none" : facts.lists[slot].front());
    }
    return facts;
}

Facts FactsOfGame(const Stage& stage) {
    const GameControl& gc = stage.table.gc;
    Facts facts;
    facts.Note("state", NameOf(gc.GetGameState()));
    facts.Note("round", gc.GetCurrentRound());
    facts.Note("turn", Stage::SideName(&gc.GetCurrentPlayer()));
    facts.Note("winner", stage.winner);
    facts.Note("acceptsMoves", gc.AcceptsMoves());
    // Time is counted from the start that the arranging has set, not from the creation of the
    // scene.
    facts.Note("time", ToSeconds(stage.table.scene.clock.Now() - stage.startTime));
    return facts;
}

std::string TypeOf(const std::string& event) {
    // Without a space, find returns npos and the whole text is the type.
    return event.substr(0, event.find(' '));
}

/// The recorded events of the types that `expected` names.
Words EventsLike(const Stage& stage, const Node& expected) {
    Words types;
    for (const Node& event : expected.Items()) {
        types.push_back(TypeOf(event.Text()));
        // A misspelt type would match no event, and "noEvents" would then hold for the wrong
        // reason.
        if (!Contains(RecordedEventTypes(), types.back())) event.Fail("names no recorded event");
    }
    return Filtered(stage.events,
                    [&](const auto& event) { return Contains(types, TypeOf(event)); });
}

/// An expectation may leave the last words of an event out.
bool Describes(const std::string& expected, const std::string& event) {
    // The added spaces make whole words match. "CharacterDamagedEvent enemy.hero" describes
    // "CharacterDamagedEvent enemy.hero 3", but an expected amount of 3 does not describe 30.
    return (event + " ").starts_with(expected + " ");
}

void CheckEvents(const Stage& stage, const Node& expected) {
    const Words events = EventsLike(stage, expected);
    // Number and order must agree among the named types. If one damage event is expected and two
    // were recorded, the check fails, while events of types not named are ignored.
    if (!std::ranges::equal(TextsOf(expected), events, Describes)) FailList(expected, events);
}

void CheckNoEvents(const Stage& stage, const Node& unwanted) {
    for (const std::string& event : EventsLike(stage, unwanted)) {
        for (const std::string& each : TextsOf(unwanted)) {
            if (Describes(each, event)) unwanted.Fail("there was " + event);
        }
    }
}

}  // namespace

void CheckThen(Stage& stage, const Node& then) {
    for (const Node& subject : then.Members()) {
        const std::string& name = subject.Key();
        // The fixed words go first, then the sides, and any other name is taken for a card. A card
        // labelled "game" or "events" could therefore not be checked.
        if (name == "events") {
            CheckEvents(stage, subject);
        } else if (name == "noEvents") {
            CheckNoEvents(stage, subject);
        } else if (name == "game") {
            Compare(subject, FactsOfGame(stage));
        } else if (const Player* side = stage.FindSide(name)) {
            Compare(subject, FactsOfSide(stage, *side));
        } else {
            Compare(subject, FactsOfCard(stage, stage.CardNamed(name, subject), subject));
        }
    }
}

}  // namespace tarnwick
