#include "scripts/creature_reactions.h"

#include "library/damage.h"
#include "scripts/creature_script.h"

namespace tarnwick {
namespace {

/// Whether `ninja` has arrived, or sees a creature tagged Ninja arrive on its side.
bool RalliesTo(const CreatureSummonedEvent& summon, const Card& ninja) {
    if (summon.creature == &ninja) return true;
    return ninja.controllingPlayer == summon.playerWhoSummoned &&
           IsNinjaCreature(summon.creature) && IsOnBoard(ninja, *summon.playerWhoSummoned);
}

/// Grows when it arrives, and whenever you summon another Ninja.
class Izanagi1 : public CreatureScript {
    void Describe(Fields& fields) override {
        CreatureScript::Describe(fields);
        fields("attackToAdd", attackToAdd, kChangeRange);
        fields("lifeToAdd", lifeToAdd, kChangeRange);
    }

    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (RalliesTo(summon, ThisCard())) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Strengthen(&ThisCreature(), attackToAdd, lifeToAdd);
    }

    int attackToAdd = 0;
    int lifeToAdd = 0;
};

/// Hits the enemy hero when it arrives, and whenever you summon another Ninja.
class DokuNoKage1 : public Damage {
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (RalliesTo(summon, ThisCard())) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// When it arrives, your hero gains armour for each enemy creature.
class BlackKnight1 : public Ability {
    static constexpr int kArmorPerEnemy = 2;

    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        armorAmount = kArmorPerEnemy * Count(Opponent().cardsInPlay);
        if (IsThisCard(summon.creature)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorAmount);
    }

    int armorAmount = 0;
};

/// If it does not survive its own attack, your hero loses life equal to that attack.
class FierySoul1 : public CreatureScript {
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (!IsThisCard(attack.sourceCard)) return;
        damageAmount = ThisCreature().GetCurrentAttack();
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!IsInPlay()) LowerLife(&OwnHero(), damageAmount);
    }

    int damageAmount = 0;
};

/// Whenever it is attacked, hits the enemy hero.
class NorthernGuard1 : public Damage {
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (IsThisCard(attack.targetCard)) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// Whenever it is attacked, deals 1 Piercing damage to every other creature, yours first.
class NorthernWarrior1 : public Ability {
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (IsThisCard(attack.targetCard)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        HitOthers(OwnBoard());
        HitOthers(EnemyBoard());
    }

    void HitOthers(const std::vector<Creature*>& board) {
        for (Creature* creature : board) {
            if (!IsThisCard(creature)) Hit(creature, 1, DamageType::Piercing);
        }
    }
};

/// The base of the creatures that steal cards whenever they wound the enemy hero.
class Thief : public CreatureScript {
protected:
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (IsThisCard(hit.attackerCard) && hit.amount > 0 && hit.defenderCard == &EnemyHero()) {
            Queue();
        }
    }

    void Steal(Card* card) { StealIntoDeck(OwnPlayer(), card, Chance()); }
};

/// Steals as many cards from the top of the enemy's deck as it has attack.
class Bandit1 : public Thief {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < ThisCreature().GetCurrentAttack(); ++i) Steal(TopOfDeck(Opponent()));
    }
};

/// Steals cards from the top of the enemy's deck.
class Cutpurse1 : public Thief {
    void Describe(Fields& fields) override {
        Thief::Describe(fields);
        fields("cardsToMillAndCopy", cardsToMillAndCopy);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < cardsToMillAndCopy; ++i) Steal(TopOfDeck(Opponent()));
    }

    int cardsToMillAndCopy = 0;
};

/// Steals the enemy's whole discard pile.
class GraveRobber1 : public Thief {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Card* card : std::vector(Opponent().cardsInDiscardPile)) Steal(card);
    }
};

/// When it wounds the enemy hero in your turn, destroys a Piercing or Slashing weapon.
class RustBeetle1 : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsThisCard(hit.attackerCard) || hit.amount < 1) return;
        if (hit.defenderCard == &EnemyHero() && IsOwnTurn()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const Weapon* weapon = Opponent().currentWeapon.Get();
        if (weapon && Rusts(weapon->damageType)) DestroyWeaponOf(Opponent());
    }

    static bool Rusts(DamageType type) {
        return type == DamageType::Piercing || type == DamageType::Slashing;
    }
};

/// The damage that it deals, except by a counter-attack, heals it and your hero.
class StrongBrute2 : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsThisCard(hit.attackerCard) || hit.isCounterAttack || hit.amount < 1) return;
        amountToAdd = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        RestoreLife(&ThisCard(), amountToAdd);
        RestoreLife(&OwnHero(), amountToAdd);
    }

    int amountToAdd = 0;
};

/// Whenever a creature of yours is hit, this card gains a status effect, wherever it is.
class NorthernElite1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("cardEffectTemplate", cardEffectTemplate);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (Is<Creature>(hit.defenderCard) && IsOwn(hit.defenderCard)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        ThisCard().ApplyCardEffect(*cardEffectTemplate, this);
    }

    CardEffect* cardEffectTemplate = nullptr;
};

/// Whenever a creature of yours is wounded, your hero gains armour.
class SwornProtector1 : public ArmorScript {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !Is<Creature>(hit.defenderCard)) return;
        if (IsOwn(hit.defenderCard) && IsInPlay()) Queue();
    }
};

/// The damage that it deals becomes armour for your hero.
class AlliedGuardian1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("armorAmount", armorAmount, kAmountRange);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsThisCard(hit.attackerCard) || hit.amount < 1) return;
        armorAmount = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorAmount);
    }

    int armorAmount = 0;
};

}  // namespace

void AddCreatureReactionClasses(RuleClasses& classes) {
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    constexpr auto kAttack = TriggerType::BeforeCharacterAttacks;
    constexpr auto kSummon = TriggerType::CreatureSummonedEvent;
    AddCreatureScript<Izanagi1>(classes, "Izanagi1").FiredBy(kSummon);
    AddCreatureScript<DokuNoKage1>(classes, "DokuNoKage1").FiredBy(kSummon);
    AddCreatureScript<BlackKnight1>(classes, "BlackKnight1").FiredBy(kSummon);
    AddCreatureScript<FierySoul1>(classes, "FierySoul1").FiredBy(kAttack);
    AddCreatureScript<NorthernGuard1>(classes, "NorthernGuard1").FiredBy(kAttack);
    AddCreatureScript<NorthernWarrior1>(classes, "NorthernWarrior1")
        .FiredBy(kAttack)
        .DamageTypes(DamageType::Piercing);
    AddCreatureScript<Bandit1>(classes, "Bandit1").FiredBy(kHit);
    AddCreatureScript<Cutpurse1>(classes, "Cutpurse1").FiredBy(kHit);
    AddCreatureScript<GraveRobber1>(classes, "GraveRobber1").FiredBy(kHit);
    AddCreatureScript<RustBeetle1>(classes, "RustBeetle1")
        .FiredBy(kHit)
        .DamageTypes(DamageType::Piercing, DamageType::Slashing);
    AddCreatureScript<StrongBrute2>(classes, "StrongBrute2").FiredBy(kHit);
    AddCreatureScript<NorthernElite1>(classes, "NorthernElite1").FiredBy(kHit);
    AddCreatureScript<SwornProtector1>(classes, "SwornProtector1").FiredBy(kHit);
    AddCreatureScript<AlliedGuardian1>(classes, "AlliedGuardian1").FiredBy(kHit);
}

}  // namespace tarnwick
