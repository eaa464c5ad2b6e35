/*
 * Shared helpers for the card scripts: a ready-made armour ability, and free functions that
 * strengthen creatures, steal cards, withdraw status effects and test cards.
 */
#include "scripts/script_vocabulary.h"

namespace tarnwick {

void ArmorScript::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields("armorToAdd", armorToAdd, kAmountRange);
}

void ArmorScript::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& /*target*/) {
    GainArmor(armorToAdd);
}

void Strengthen(Creature* creature, int attack, int life) {
    // Stops here for a creature out of play, before either stat is touched.
    if (!AsCharacterInPlay(creature)) return;
    if (attack > 0) creature->AddAttack(attack);
    if (life > 0) RaiseLife(creature, life);
}

void StrengthenByHealing(Creature* creature, int attack, int life, Card& healer) {
    if (life > 0) RaiseLifeByHealing(creature, life, healer);
    // Passes 0 for life because the healing above has already raised it; passing it on would count
    // it twice.
    Strengthen(creature, attack, /*life=*/0);
}

void StealIntoDeck(Player& thief, Card* card, Random& chance) {
    if (!card || !card->originalTemplate) return;
    // The template is read again after this call, so the card object must outlive its removal from
    // the game.
    card->controllingPlayer->RemoveCardFromGame(*card);
    ShuffleIntoDeck(thief, thief.CreateCardFromTemplate(*card->originalTemplate), chance);
}

void TakeBackEffects(Card& bearer, Ability& giver) {
    for (CardEffect* effect : bearer.GetEffectsFromCard(giver.ThisCard())) {
        bearer.RemoveCardEffect(*effect, &giver);
    }
}

int UsesLeft(const Weapon& weapon) {
    // A durability of -2 gives 0, and 3 gives 3.
    return std::max(0, weapon.GetCurrentDurability());
}

bool IsCopyOfAny(const Card* card, const std::vector<Card*>& templates) {
    return std::ranges::any_of(templates, [card](const Card* one) { return IsCopyOf(card, one); });
}

bool IsNinjaCreature(const Card* card) {
    return Is<Creature>(card) && card->hasTag(CardTag::Ninja);
}

}  // namespace tarnwick
