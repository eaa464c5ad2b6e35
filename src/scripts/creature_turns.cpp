#include "scripts/creature_turns.h"

#include <typeinfo>

#include "scripts/creature_script.h"

namespace tarnwick {
namespace {

/// At the start of your turn, hits every enemy creature.
class SoniaMage1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageAmount", damageAmount, kAmountRange);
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
class KeenRecruit1 : public TurnEndCreatureScript<> {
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
class StoneGolem1 : public TurnEndCreatureScript<CreatureScript> {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const int life = Chance().Range(0, 2);
        Strengthen(&ThisCreature(), 1 - life, life);
    }
};

/// At the end of your turn, deals 2 Piercing damage to a random enemy creature.
class DeakinRogue1 : public TurnEndCreatureScript<> {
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
        if (!expiredWeapon) return;
        StrengthenByHealing(&ThisCreature(), expiredWeapon->initialAttack,
                            expiredWeapon->initialDurability, ThisCard());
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
    constexpr auto kTurnEnd = TriggerType::TurnEndedEvent;
    AddCreatureScript<SoniaMage1>(classes, "SoniaMage1").FiredBy(TriggerType::TurnStartedEvent);
    AddCreatureScript<KeenRecruit1>(classes, "KeenRecruit1").FiredBy(kTurnEnd);
    AddCreatureScript<StoneGolem1>(classes, "StoneGolem1").FiredBy(kTurnEnd);
    AddCreatureScript<DeakinRogue1>(classes, "DeakinRogue1")
        .FiredBy(kTurnEnd)
        .DamageTypes(DamageType::Piercing);
    AddCreatureScript<BraveRecruit1>(classes, "BraveRecruit1").SelfDriven();
    AddCreatureScript<SolemnKnight1>(classes, "SolemnKnight1").SelfDriven();
    AddCreatureScript<VengenceGuardian1>(classes, "VengenceGuardian1")
        .SelfDriven()
        .DamageTypes(DamageType::Divine);
}

}  // namespace tarnwick
