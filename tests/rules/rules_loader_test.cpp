#include <gmock/gmock.h>

#include "rules_rig/rules_table.h"

namespace tarnwick {
namespace {

std::string RefusalOf(const std::string& cardFields) {
    Log log;
    RulesTable table(log, 1);
    const Node token = Node::Parse("{uniqueID: Token, kind: Creature, collectible: false}", "a");
    const Node card = Node::Parse("{uniqueID: Card, " + cardFields + "}", "cards.yaml");
    try {
        table.loader.AddCard(token);
        table.loader.AddCard(card);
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
        {"kind: Hero, collectible: true", "collectible: a hero is never collectible"},
        {"kind: Creature, text: '{healAmount}'", "text: quotes a field that is not there"},
        {"kind: Spell, abilities: [ApplyCardEffect: {}]", "cardEffect: is missing"},
        {"kind: Creature, abilities: [Heal: {}]", "Heal: would never resolve"},
        {"kind: Spell, abilities: [Heal: {triggerType: WeaponEquippedEvent}]",
         "Heal: its triggerType never concerns a card of this kind"},
        {"kind: Creature, abilities: [HealSelf: {triggerType: TurnStartedEvent}]",
         "HealSelf: works only with the triggerType TurnEndedEvent"},
        {"kind: Spell, abilities: [HealSelf: {triggerType: TurnEndedEvent}]",
         "HealSelf: works only on a card of the kind Character"},
        {"kind: Skill, activeAbility: true, abilities: [Heal: {}]", "needs requiresTarget"},
        {"kind: Spell, abilities: [Heal: {}, "
         "Heal: {triggerType: TurnEndedEvent, isDelayedAbility: true}]",
         "a delayed ability must come first"},
    };
    for (const auto& [fields, refusal] : cases) {
        EXPECT_THAT(RefusalOf(fields), testing::AllOf(testing::StartsWith("cards.yaml:1: "),
                                                      testing::HasSubstr(refusal)));
    }
}

}  // namespace
}  // namespace tarnwick
