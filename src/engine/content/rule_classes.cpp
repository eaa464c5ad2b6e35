/*
 * Registers the engine's own classes under the names that content uses for them. The adjustments
 * list gets nothing here.
 */
#include "engine/content/rule_classes.h"

#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "engine/cards/modifiers.h"

namespace tarnwick {

RuleClasses::RuleClasses() {
    // Add keeps the string_view it is given, so names must be literals or live as long as the
    // list.
    cards.Add<Hero>("Hero");
    cards.Add<Creature>("Creature");
    cards.Add<WolfPack>("WolfPack");
    cards.Add<Spell>("Spell");
    cards.Add<Equipment>("Equipment");
    cards.Add<Artifact>("Artifact");
    cards.Add<Weapon>("Weapon");
    cards.Add<CounterNoUses>("CounterNoUses");
    cards.Add<EnduringHammer>("EnduringHammer");
    cards.Add<QiFist>("QiFist");
    cards.Add<Sigil>("Sigil");
    cards.Add<Skill>("Skill");
    cards.Add<HydraIndestructible>("HydraIndestructible");

    // The calls write into the needs stored with the entry. SelfDriven lets CheckAbilityOnCard
    // accept it without a trigger type, and On refuses it on other kinds of card.
    abilities.Add<HeroAttackIntercept>("HeroAttackIntercept").SelfDriven().On(CardType::Creature);

    effects.Add<Guard>("Guard");
    effects.Add<Flying>("Flying");
    effects.Add<Shield>("Shield");
    effects.Add<Silenced>("Silenced");
    effects.Add<Unattackable>("Unattackable");
    effects.Add<PreventAttack>("PreventAttack");
    effects.Add<DamageImmunityOneShot>("DamageImmunityOneShot");
    effects.Add<DamageImmunityPermanent>("DamageImmunityPermanent");
    effects.Add<ModifyAttack>("ModifyAttack");
    effects.Add<GlobalDamageModification>("GlobalDamageModification");
    effects.Add<DamageReduction>("DamageReduction");
}

}  // namespace tarnwick
