#pragma once

#include <string_view>
#include <vector>

#include "library/vocabulary.h"

// What the scripts of spells, weapons, creatures, sigils and skills have in common.

namespace tarnwick {

// Each of these adds a script to the class list, for use on one kind of card only.

template <class Script>
ClassNeeds& AddCreatureScript(RuleClasses& classes, std::string_view name) {
    return classes.abilities.Add<Script>(name).On(CardType::Creature);
}

template <class Script>
ClassNeeds& AddWeaponScript(RuleClasses& classes, std::string_view name) {
    return classes.abilities.Add<Script>(name).On(CardType::Weapon);
}

template <class Script>
ClassNeeds& AddSigilScript(RuleClasses& classes, std::string_view name) {
    return classes.abilities.Add<Script>(name).On(CardType::Sigil);
}

template <class Script>
ClassNeeds& AddSkill(RuleClasses& classes, std::string_view name) {
    return classes.abilities.Add<Script>(name).On(CardType::Skill);
}

/// Gives your hero armour.
class ArmorScript : public Ability {
public:
    int armorToAdd = 0;

    void Describe(Fields& fields) override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;
};

/// Raises a creature's attack and life for good. One that has left play gets nothing, and so does
/// a stat whose amount is not above 0.
void Strengthen(Creature* creature, int attack, int life);
/// The same, but the life comes first and counts as healing from `healer`.
void StrengthenByHealing(Creature* creature, int attack, int life, Card& healer);

/// The card leaves the game, and a copy is shuffled into the thief's deck. Does nothing for null,
/// or for a fallen hero, which has no template.
void StealIntoDeck(Player& thief, Card* card, Random& chance);

/// Takes from `bearer` every status effect that came from the card of `giver`.
void TakeBackEffects(Card& bearer, Ability& giver);

/// A weapon's durability, but not below 0: one that never breaks counts on down from there.
int UsesLeft(const Weapon& weapon);

bool IsCopyOfAny(const Card* card, const std::vector<Card*>& templates);
bool IsNinjaCreature(const Card* card);

}  // namespace tarnwick
