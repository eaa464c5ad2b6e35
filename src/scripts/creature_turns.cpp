#include "scripts/creature_turns.h"

#include <typeinfo>

#include "scripts/creature_script.h"

namespace tarnwick {
namespace {

/// At the start of your turn, hits every enemy creature.
class SoniaMage1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageAmount", damageAmount);
        fields("damageType", damageType);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && IsInPlay()) Queue();
    }

    Targets CalculateTargets(Character*) override { return AsTargets(EnemyBoard()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, damageAmount, damageType);
    }

    Character* AIFindTarget() const override { return &OwnHero(); }

    int damageAmount = 1;
    DamageType damageType = DamageType::Fire;
};

/// At the end of your turn, sharpens your weapon.
class KeenRecruit1 : public TurnEndCreatureScript {
    void Describe(Fields& fields) override {
        TurnEndCreatureScript::Describe(fields);
        fields("modifyAttackAmount", modifyAttackAmount);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddWeaponAttack(OwnWeapon(), modifyAttackAmount);
    }

    int modifyAttackAmount = 1;
};

/// At the end of your turn, gains 1 life or 1 attack on the toss of a coin.
class StoneGolem1 : public TurnEndCreatureScript {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (Chance().Range(0, 2) == 1) {
            GainLife(1);
        } else {
            ThisCreature().AddAttack(1);
        }
    }
};

/// At the end of your turn, deals 2 Piercing damage to a random enemy creature.
class DeakinRogue1 : public TurnEndCreatureScript {
    Targets CalculateTargets(Character*) override {
        return {Chance().Pick(Opponent().cardsInPlay)};
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, 2, DamageType::Piercing);
    }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }
};

/// Whenever your weapon wears out, gains its printed attack, and its printed durability as life.
class BraveRecruit1 : public CreatureScript {
    void OtherStartItems() override { Listen<&BraveRecruit1::OnWeaponExpired>(); }

    void OnWeaponExpired(const WeaponExpiredEvent& expiry) {
        if (!IsOwn(expiry.card) || !IsInPlay()) return;
        expiredWeapon = expiry.card;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!expiredWeapon || !IsInPlay()) return;
        const Weapon& weapon = *expiredWeapon;
        if (weapon.initialDurability > 0) GainLifeByHealing(weapon.initialDurability);
        if (weapon.initialAttack > 0) ThisCreature().AddAttack(weapon.initialAttack);
    }

    Handle<Weapon> expiredWeapon;
};

/// Whenever your hero gains armour, even none, this creature gains a status effect.
class SolemnKnight1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("cardEffect", cardEffect);
    }

    void OtherStartItems() override { Listen<&SolemnKnight1::OnArmorAdded>(); }

    void OnArmorAdded(const HeroArmorAddedEvent& gain) {
        if (IsOwnHero(gain.targetCard) && IsInPlay()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (IsInPlay()) ThisCard().ApplyCardEffect(*cardEffect, this);
    }

    CardEffect* cardEffect = nullptr;
};

/// When it loses an effect of one class, also by leaving play, it deals its life as Divine damage
/// to every enemy creature and is destroyed.
class VengenceGuardian1 : public CreatureScript {
    void Describe(Fields& fields) override {
        CreatureScript::Describe(fields);
        fields.Required("cardEffectTemplate", cardEffectTemplate);
    }

    void OtherStartItems() override { Listen<&VengenceGuardian1::OnEffectRemoved>(); }

    void OnEffectRemoved(const CardEffectRemovedEvent& removal) {
        if (!IsThisCard(removal.card)) return;
        if (typeid(*removal.cardEffect) == typeid(*cardEffectTemplate)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const int life = ThisCreature().GetCurrentLife();
        for (Creature* enemy : EnemyBoard()) Hit(enemy, life, DamageType::Divine);
        OwnPlayer().DestroyCard(ThisCard());
    }

    CardEffect* cardEffectTemplate = nullptr;
};

}  // namespace

void AddCreatureTurnClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<SoniaMage1>("SoniaMage1")
        .FiredBy(TriggerType::TurnStartedEvent)
        .On(CardType::Creature);
    abilities.Add<KeenRecruit1>("KeenRecruit1")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<StoneGolem1>("StoneGolem1")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<DeakinRogue1>("DeakinRogue1")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<BraveRecruit1>("BraveRecruit1").SelfDriven().On(CardType::Creature);
    abilities.Add<SolemnKnight1>("SolemnKnight1").SelfDriven().On(CardType::Creature);
    abilities.Add<VengenceGuardian1>("VengenceGuardian1").SelfDriven().On(CardType::Creature);
}

}  // namespace tarnwick
