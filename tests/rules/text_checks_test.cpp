#include <gmock/gmock.h>

#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

std::string RefusalOf(const std::string& cardFields) {
    Log log;
    RulesTable table(log, 1);
    const Node card = Node::Parse("{uniqueID: Card, " + cardFields + "}", "cards.yaml");
    try {
        table.loader.AddCard(card);
        table.catalog.FinishLoading();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(TextChecks, RefuseADamageTypeThatNoAbilityDeals) {
    const std::string refused =
        "cards.yaml:1: text: names a damage type that none of its abilities deals";
    const std::pair<std::string, std::string> cases[] = {
        // Left out, the type is Piercing.
        {"kind: Spell, text: Deal 3 Fire damage., abilities: [Damage: {damageAmount: 3}]", refused},
        // A creature's own attack is no ability.
        {"kind: Creature, attackDamageType: Fire, text: 'On arrival, deal 1 Fire damage.', "
         "abilities: [Damage: {triggerType: CreatureSummonedEvent, damageAmount: 1}]",
         refused},
        {"kind: Spell, text: Deal 3 Fire damage., "
         "abilities: [Damage: {damageAmount: 3, damageType: Fire}]",
         "accepted"},
        // Dealt by the effect that the hit leaves.
        {"kind: Spell, text: 'Deal 1 damage. It takes 1 Cold damage a turn.', "
         "abilities: [DamagePlusEffect: {damageAmount: 1, cardEffect: {kind: DamageOverTime, "
         "triggerType: TurnStartedEvent, damagePerTurn: 1, damageType: Cold}}]",
         "accepted"},
        // A tag, not a damage type.
        {"kind: Spell, text: 'Your Fire spells cost 1 less. Deal 1 damage.', "
         "abilities: [Damage: {damageAmount: 1}]",
         "accepted"},
    };
    for (const auto& [fields, refusal] : cases) {
        EXPECT_THAT(RefusalOf(fields), testing::StartsWith(refusal)) << fields;
    }
}

}  // namespace
}  // namespace tarnwick
