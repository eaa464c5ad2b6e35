/*
 * Checks which cards and upgrades the loader refuses, with what message, and what an upgrade takes
 * from its card. RefusalOf loads a small set of entries into a fresh table and returns the error
 * text, or "accepted" when nothing is thrown. The tables of cases compare that text with the
 * expected place and fault. Cards go in before their upgrades, and FinishLoading comes last.
 */
#include <gmock/gmock.h>

#include "engine/cards/card.h"
#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

/// The fault of a card, and of an upgrade of it if there are `upgradeFields`.
std::string RefusalOf(const std::string& cardFields, const std::string& upgradeFields = "") {
    Log log;
    RulesTable table(log, 1);
    const Node token =
        Node::Parse("{uniqueID: Token, kind: Creature, life: 1, collectible: false}", "a");
    // The entry is a single line, which is why the expected messages begin with cards.yaml:1.
    const Node card = Node::Parse("{uniqueID: Card, " + cardFields + "}", "cards.yaml");
    const std::string changes = upgradeFields.empty() ? "" : ", " + upgradeFields;
    const Node upgrade = Node::Parse("{improves: Card" + changes + "}", "upgrades.yaml");
    try {
        table.loader.AddCard(token);
        table.loader.AddCard(card);
        if (!upgradeFields.empty()) table.loader.AddUpgrade(upgrade);
        // Stays inside the try block, so a fault that shows only once all the cards are known is
        // reported like one found while adding.
        table.catalog.FinishLoading();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(RulesLoader, RefusesCardsThatCannotWork) {
    const std::pair<std::string, std::string> cases[] = {
        {"kind: Potion", "kind: there is no class \"Potion\""},
        {"kind: Spell", "kind: a card of this kind needs an ability"},
        {"kind: Hero, life: 30, collectible: true", "collectible: a hero is never collectible"},
        // It would die as it arrived.
        {"kind: Creature, attack: 2", "life: is missing"},
        {"kind: Hero", "life: is missing"},
        {"kind: Creature, life: 1, text: '{healAmount}'", "text: quotes a field that is not there"},
        {"kind: Spell, abilities: [ApplyCardEffect: {}]", "cardEffect: is missing"},
        {"kind: Creature, life: 1, abilities: [Heal: {}]", "Heal: would never resolve"},
        {"kind: Spell, abilities: [Heal: {triggerType: WeaponEquippedEvent}]",
         "Heal: its triggerType never concerns a card of this kind"},
        {"kind: Creature, life: 1, abilities: [HealSelf: {triggerType: TurnStartedEvent}]",
         "HealSelf: works only with the triggerType TurnEndedEvent"},
        {"kind: Spell, abilities: [HealSelf: {triggerType: TurnEndedEvent}]",
         "HealSelf: works only on a card of the kind Character"},
        {"kind: Skill, activeAbility: true, abilities: [Heal: {}]", "needs requiresTarget"},
        {"kind: Spell, abilities: [Heal: {}, "
         "Heal: {triggerType: TurnEndedEvent, isDelayedAbility: true}]",
         "a delayed ability must come first"},
    };
    for (const auto& [fields, refusal] : cases) {
        // The place must come first, but the fault is only looked for somewhere after it, as the
        // message may name the ability or field in between.
        EXPECT_THAT(RefusalOf(fields), testing::AllOf(testing::StartsWith("cards.yaml:1: "),
                                                      testing::HasSubstr(refusal)));
    }
}

// The refused values lie just outside their range where they can: a life of 0 is below 1, and an
// armour of 1000 is above 999. The lower bound depends on the field: durability, uses and a
// sigil's duration go down to -1, while the duration of a card effect stops at 0.
TEST(RulesLoader, RefusesNumbersOutsideTheirRange) {
    const std::pair<std::string, std::string> cases[] = {
        {"kind: Creature, life: 0", "life: must be a whole number from 1 to 999, not \"0\""},
        {"kind: Creature, life: 2147483647", "life: must be a whole number from 1 to 999"},
        {"kind: Creature, life: 1, attack: -1", "attack: must be a whole number from 0 to 99"},
        {"kind: Hero, life: 30, armour: 1000", "armour: must be a whole number from 0 to 999"},
        {"kind: Weapon, attack: 100", "attack: must be a whole number from 0 to 99"},
        {"kind: Weapon, durability: -2", "durability: must be a whole number from -1 to 99"},
        {"kind: Sigil, duration: 100, abilities: [Heal: {}]",
         "duration: must be a whole number from -1 to 99"},
        {"kind: Skill, uses: -2, abilities: [HealSelf: {triggerType: TurnEndedEvent}]",
         "uses: must be a whole number from -1 to 99"},
        {"kind: Spell, manaCost: 21, abilities: [Heal: {}]",
         "manaCost: must be a whole number from 0 to 20"},
        {"kind: Spell, abilities: [Damage: {damageAmount: -3}]",
         "damageAmount: must be a whole number from 0 to 99"},
        {"kind: Spell, abilities: [ApplyCardEffect: {cardEffect: {kind: Guard, duration: -1}}]",
         "duration: must be a whole number from 0 to 99"},
        // A number that its field gives no range of its own.
        {"kind: Creature, life: 1, rogueLikeCardLevel: 10000",
         "rogueLikeCardLevel: must be a whole number from -9999 to 9999"},
    };
    for (const auto& [fields, refusal] : cases) {
        EXPECT_THAT(RefusalOf(fields), testing::StartsWith("cards.yaml:1: " + refusal));
    }
    // The limits themselves belong to the range: attack 0 and life 1 pass, and so do life 999,
    // attack 99 and cost 20.
    EXPECT_EQ(RefusalOf("kind: Creature, life: 1, attack: 0"), "accepted");
    EXPECT_EQ(RefusalOf("kind: Creature, life: 999, attack: 99, manaCost: 20"), "accepted");
}

// An upgrade names only the fields that change, wherever they sit in the card: damageAmount is a
// field of the ability, and duration one of the effect inside it. Everything else comes from the
// card, except the level checked below.
TEST(RulesLoader, MakesAnUpgradeOfItsCardAndTheFieldsThatChange) {
    Log log;
    RulesTable table(log, 1);
    const Node entries = Node::Parse(R"(
        - {uniqueID: Sting, kind: Spell, name: Sting, manaCost: 2, rogueLikeCardLevel: 1, picture: {},
           text: "Deal {damageAmount} for {cardEffect.duration} turns.",
           abilities: [DamagePlusEffect: {damageAmount: 3, requiresTarget: true,
                                          cardEffect: {name: Stung, kind: PreventAttack, duration: 1}}]}
        - {improves: Sting, damageAmount: 5, duration: 2}
        - {improves: Sting, manaCost: 1})",
                                     "cards.yaml");
    const Card& card = table.loader.AddCard(entries.Items()[0]);
    const Card& stronger = table.loader.AddUpgrade(entries.Items()[1]);
    const Card& cheaper = table.loader.AddUpgrade(entries.Items()[2]);
    table.catalog.FinishLoading();

    // Upgrades are listed in the order they were added, and the second one gets the id Sting+2.
    EXPECT_THAT(card.upgradeCards, testing::ElementsAre(&stronger, &cheaper));
    EXPECT_EQ(table.catalog.Find<Card>("Sting+2"), &cheaper);
    EXPECT_EQ(card.GetCardDescription(), "Deal 3 for 1 turns.");
    // The text is the card's own, filled with the upgrade's numbers: 5 replaces 3 and 2 replaces
    // 1.
    EXPECT_EQ(stronger.GetCardDescription(), "Deal 5 for 2 turns.");
    EXPECT_EQ(cheaper.manaCost, 1);
    // The picture is inherited, so its path is made from the id of the card and not from that of
    // the upgrade.
    EXPECT_EQ(cheaper.sprite, "cards/Sting");
    // The card's level of 1 is not passed on.
    EXPECT_EQ(cheaper.rogueLikeCardLevel, 0);

    // Translations are looked up when a text is asked for, so they can be set after loading. The
    // upgrade uses the keys of its card, adds a plus to the name, and fills the translated text
    // with its own damage of 5.
    table.translations = {{"StingCardName", "Dard"}, {"StingCardDescription", "{damageAmount}!"}};
    EXPECT_EQ(stronger.GetCardName(), "Dard+");
    EXPECT_EQ(stronger.GetCardDescription(), "5!");
}

// A misspelt field comes first, before the fault of an upgrade that changes the field as it is
// meant to be spelt.
TEST(RulesLoader, NamesAMisspeltFieldFirst) {
    EXPECT_THAT(RefusalOf("kind: Spell, manaCots: 2, abilities: [Heal: {}]", "manaCost: 1"),
                testing::StartsWith("cards.yaml:1: manaCots: is not a field here"));
    // An upgrade may change only what the card writes out, and the message points at the upgrade's
    // file.
    EXPECT_THAT(RefusalOf("kind: Spell, abilities: [Heal: {}]", "damageAmount: 1"),
                testing::StartsWith("upgrades.yaml:1: damageAmount: is not written in the entry"));
}

}  // namespace
}  // namespace tarnwick
