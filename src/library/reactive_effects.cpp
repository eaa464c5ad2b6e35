#include "library/reactive_effects.h"

#include "engine/cards/markers.h"
#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// A status effect that acts in the name of the card that applied it.
class ReactiveEffect : public CardEffect {
protected:
    Card& Source() const { return *originatingCard; }
    Hero& SourceHero() const { return Source().controllingPlayer->GetHero(); }

    /// Anything but a character in play is left alone. The hit names this effect as its cause.
    void HurtBearer(int amount, DamageType damageType) {
        Strike(&ThisCard(), amount, damageType, this);
    }

    void HitBack(Card* attacker, int amount, DamageType damageType) {
        Strike(attacker, amount, damageType, nullptr);
    }

private:
    void Strike(Card* target, int amount, DamageType damageType, CardEffect* cause) {
        Character* victim = AsCharacterInPlay(target);
        if (!victim || amount < 1) return;
        victim->TakeDamageFrom(&Source(), amount, damageType, {.cardEffect = cause});
    }
};

/// Reacts when its bearer hits in its own turn, or is hit by a character in the enemy's.
class OnAttackOrDefend : public ReactiveEffect {
protected:
    void Describe(Fields& fields) override {
        CardEffect::Describe(fields);
        fields("onAttack", onAttack);
        fields("onDefend", onDefend);
    }

    bool IsBearersFight(const CharacterDamagedEvent& hit) const {
        if (onAttack && IsThisCard(hit.attackerCard) && IsOwnTurn()) return true;
        return onDefend && IsThisCard(hit.defenderCard) && Is<Character>(hit.attackerCard) &&
               !IsOwnTurn();
    }

private:
    bool onAttack = true;
    bool onDefend = true;
};

/// Each fight hurts the bearer further.
class DamageOnAttackOrDefend : public OnAttackOrDefend {
    void Describe(Fields& fields) override {
        OnAttackOrDefend::Describe(fields);
        fields("damagePerInstance", damagePerInstance);
        fields("damageType", damageType);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        // Such wounds would otherwise answer themselves, and each other, without end.
        if (IsBearersFight(hit) && !Is<DamageOnAttackOrDefend>(hit.cardEffect)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        HurtBearer(damagePerInstance, damageType);
    }

    int damagePerInstance = 0;
    DamageType damageType{};
};

/// Each fight of the bearer gives armour to the side that applied this.
class AddArmorOnAttackOrDefend : public OnAttackOrDefend {
    void Describe(Fields& fields) override {
        OnAttackOrDefend::Describe(fields);
        fields("armorToAdd", armorToAdd, kAmountRange);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (IsBearersFight(hit)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        SourceHero().AddArmor(&Source(), armorToAdd);
    }

    int armorToAdd = 0;
};

/// A character that wounds the bearer in its own turn takes damage of the type that it dealt.
class ReflectDamage : public ReactiveEffect {
    void Describe(Fields& fields) override {
        CardEffect::Describe(fields);
        fields("damageToDeal", damageToDeal);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsThisCard(hit.defenderCard)) return;
        Character* attacker = As<Character>(hit.attackerCard);
        if (!attacker || !attacker->controllingPlayer->isCurrentPlayer()) return;
        targetChar = attacker;
        damageType = hit.damageType;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        HitBack(targetChar.Get(), damageToDeal, damageType);
    }

    int damageToDeal = 0;
    Handle<Character> targetChar;
    DamageType damageType{};
};

/// A character that hits your hero takes as much damage as the hero has armour left.
class ArmorSpikes : public ReactiveEffect {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!Is<Character>(hit.attackerCard) || !IsOwnHero(hit.defenderCard)) return;
        targetChar = As<Character>(hit.attackerCard);
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        HitBack(targetChar.Get(), OwnHero().GetCurrentArmor(), DamageType::Piercing);
    }

    Handle<Character> targetChar;
};

/// Each hit on the hero of the side that applied this is repeated on the bearer.
class LivingBond : public ReactiveEffect {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.defenderCard != &SourceHero()) return;
        damageThisInstance = hit.amount;
        damageType = hit.damageType;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (IsThisCard(&target)) HurtBearer(damageThisInstance, damageType);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && !IsOwn(&card);
    }

    int damageThisInstance = 0;
    DamageType damageType{};
};

/// Your weapon regains a use after each counter-attack of your hero.
class WeaponRegainUse : public CardEffect {
    void Describe(Fields& fields) override {
        CardEffect::Describe(fields);
        fields("afterCounterOnly", afterCounterOnly);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (afterCounterOnly || (hit.isCounterAttack && IsOwnHero(hit.attackerCard))) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddDurability(OwnWeapon(), 1);
    }

    /// Despite its name, setting it makes every hit on the board count.
    bool afterCounterOnly = false;
};

/// The bearer cannot fight until something hits it.
class PreventAttackTrance : public PreventAttack {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (IsThisCard(hit.defenderCard)) RemoveFromBearer();
    }
};

/// Hurts the bearer each time that its trigger fires.
class DamageOverTime : public ReactiveEffect {
    void Describe(Fields& fields) override {
        CardEffect::Describe(fields);
        fields("damagePerTurn", damagePerTurn);
        fields("damageType", damageType);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (IsThisCard(&target)) HurtBearer(damagePerTurn, damageType);
    }

    int damagePerTurn = 0;
    DamageType damageType{};
};

/// Heals the bearer each time that its trigger fires.
class RestoreLifeOverTime : public ReactiveEffect {
    void Describe(Fields& fields) override {
        CardEffect::Describe(fields);
        fields("lifePerTurn", lifePerTurn);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!IsThisCard(&target)) return;
        if (Character* bearer = AsCharacterInPlay(&ThisCard())) {
            bearer->RestoreLifeFrom(&Source(), lifePerTurn, this);
        }
    }

    int lifePerTurn = 0;
};

/// When its trigger first fires, your hero loses all its armour.
class TemporaryArmor : public ReactiveEffect {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnHero().RemoveArmor(&Source(), OwnHero().GetCurrentArmor());
        RemoveFromBearer();
    }
};

/// Whenever another card hits this one with a type of damage, it takes more of that type.
class RecievesExtraDamage : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageAmount", damageAmount, kAmountRange);
        fields("damageType", damageType);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsThisCard(hit.defenderCard) || IsThisCard(hit.attackerCard)) return;
        if (hit.damageType == damageType) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&ThisCard()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, damageAmount, damageType);
    }

    int damageAmount = 0;
    DamageType damageType{};
};

/// For an effect that keeps the default handlers: the triggers that can concern a bearer in play.
void NeedsSomeTrigger(ClassNeeds& needs) {
    using enum TriggerType;
    needs.FiredBy(TurnStartedEvent, TurnEndedEvent, CharacterDamagedEvent, CharacterHealedEvent,
                  BeforeCharacterAttacks);
}

}  // namespace

void AddReactiveEffectClasses(RuleClasses& classes) {
    constexpr TriggerType kOnHit = TriggerType::CharacterDamagedEvent;
    auto& effects = classes.effects;
    effects.Add<DamageOnAttackOrDefend>("DamageOnAttackOrDefend").FiredBy(kOnHit);
    effects.Add<AddArmorOnAttackOrDefend>("AddArmorOnAttackOrDefend").FiredBy(kOnHit);
    effects.Add<ReflectDamage>("ReflectDamage").FiredBy(kOnHit);
    effects.Add<ArmorSpikes>("ArmorSpikes").FiredBy(kOnHit).DamageTypes(DamageType::Piercing);
    effects.Add<LivingBond>("LivingBond").FiredBy(kOnHit);
    effects.Add<WeaponRegainUse>("WeaponRegainUse").FiredBy(kOnHit);
    effects.Add<PreventAttackTrance>("PreventAttackTrance").FiredBy(kOnHit);
    NeedsSomeTrigger(effects.Add<DamageOverTime>("DamageOverTime"));
    NeedsSomeTrigger(effects.Add<RestoreLifeOverTime>("RestoreLifeOverTime"));
    NeedsSomeTrigger(effects.Add<TemporaryArmor>("TemporaryArmor"));
    classes.abilities.Add<RecievesExtraDamage>("RecievesExtraDamage")
        .FiredBy(kOnHit)
        .On(CardType::Character);
}

}  // namespace tarnwick
