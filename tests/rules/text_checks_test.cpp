#include <gmock/gmock.h>

#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

/// What loading refuses of the first card, which may make the second.
std::string RefusalOf(const std::string& cardFields, const std::string& madeCard = "") {
    Log log;
    RulesTable table(log, 1);
    const Node card = Node::Parse("{uniqueID: Card, " + cardFields + "}", "cards.yaml");
    const Node made = Node::Parse("{uniqueID: Made, " + madeCard + "}", "made.yaml");
    try {
        table.loader.AddCard(card);
        if (!madeCard.empty()) table.loader.AddCard(made);
        table.catalog.FinishLoading();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(TextChecks, RefuseADamageTypeThatNoAbilityDeals) {
    const std::string refused =
        "cards.yaml:1: text: names a damage type that none of its abilities deals";
    const struct {
        std::string card, madeCard, refusal;
    } cases[] = {
        // Left out, the type is Piercing.
        {"kind: Spell, text: Deal 3 Fire damage., abilities: [Damage: {damageAmount: 3}]", "",
         refused},
        // A creature's own attack is no ability.
        {"kind: Creature, life: 1, attackDamageType: Fire, text: 'On arrival, deal 1 Fire "
         "damage.', "
         "abilities: [Damage: {triggerType: CreatureSummonedEvent, damageAmount: 1}]",
         "", refused},
        // No ability deals any damage, or there is no ability at all.
        {"kind: Creature, life: 2, text: 'Guard. On arrival, deal 2 Fire damage.', abilities: "
         "[ApplyCardEffectToSelf: {triggerType: CreatureSummonedEvent, cardEffect: "
         "{kind: Guard}}]",
         "", refused},
        {"kind: Weapon, attack: 3, durability: 2, damageType: Fire, text: Deal 3 Fire damage.", "",
         refused},
        {"kind: Spell, text: Deal 3 Fire damage., "
         "abilities: [Damage: {damageAmount: 3, damageType: Fire}]",
         "", "accepted"},
        // Dealt by the effect that the hit leaves.
        {"kind: Spell, text: 'Deal 1 damage. It takes 1 Cold damage a turn.', "
         "abilities: [DamagePlusEffect: {damageAmount: 1, cardEffect: {kind: DamageOverTime, "
         "triggerType: TurnStartedEvent, damagePerTurn: 1, damageType: Cold}}]",
         "", "accepted"},
        // Dealt by the card that it makes, or by a rule that fixes the type.
        {"kind: Creature, life: 1, text: 'On arrival, get a spell that deals 1 Acid damage.', "
         "abilities: [PutCardsInHand: {triggerType: CreatureSummonedEvent, cardToCreate: Made, "
         "copiesOfCard: 1}]",
         "kind: Spell, abilities: [Damage: {damageAmount: 1, damageType: Acid}]", "accepted"},
        {"kind: Creature, life: 1, text: 'On arrival, deal 2 Fire damage to all enemy creatures.', "
         "abilities: [Master1: {triggerType: CreatureSummonedEvent, fireDamage: 2}]",
         "", "accepted"},
        {"kind: Creature, life: 1, text: 'On arrival, deal 2 Cold damage to all enemy creatures.', "
         "abilities: [Master1: {triggerType: CreatureSummonedEvent, fireDamage: 2}]",
         "", refused},
        // A tag, not a damage type.
        {"kind: Spell, text: 'Your Fire spells cost 1 less. Deal 1 damage.', "
         "abilities: [Damage: {damageAmount: 1}]",
         "", "accepted"},
    };
    for (const auto& [card, madeCard, refusal] : cases) {
        EXPECT_THAT(RefusalOf(card, madeCard), testing::StartsWith(refusal)) << card;
    }
}

}  // namespace
}  // namespace tarnwick
