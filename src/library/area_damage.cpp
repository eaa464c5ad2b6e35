#include "library/area_damage.h"

#include "library/restricted_damage.h"

namespace tarnwick {
namespace {

/// Hits each of its targets for an amount that may grow with one of your hero's class levels.
class LevelScaledDamage : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("baseDamage", baseDamage, kAmountRange);
        fields("heroClassMultiplier", heroClassMultiplier);
        fields("additionalDamageperLevel", additionalDamageperLevel);
        fields("damageType", damageType);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const int level = OwnHero().GetLevelForClass(heroClassMultiplier);
        Hit(&target, baseDamage + std::max(0, additionalDamageperLevel) * level, damageType);
    }

    int baseDamage = 0;
    HeroClass heroClassMultiplier{};
    int additionalDamageperLevel = 0;
    DamageType damageType{};
};

/// Damages every enemy creature.
class DamageAllEnemyCreatures : public LevelScaledDamage {
    Targets CalculateTargets(Character*) override { return AsTargets(Opponent().cardsInPlay); }

    Character* AIFindTarget() const override {
        return Opponent().cardsInPlay.empty() ? nullptr : &EnemyHero();
    }
};

/// Damages every enemy creature and then the enemy hero.
class DamageAllEnemyCreaturesAndHero : public LevelScaledDamage {
    bool CanTargetCard(const Card& card) const override {
        return &card == &EnemyHero() || IsOnBoard(card, Opponent());
    }

    Targets CalculateTargets(Character*) override { return BoardAndHero(Opponent()); }

    Character* AIFindTarget() const override { return &EnemyHero(); }
};

/// Damages every enemy character, the more the longer the battle has lasted.
class DamageAllEnemyCreaturesAndHeroTimesTurns : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("baseDamageMultiplier", baseDamageMultiplier);
        fields("damageType", damageType);
    }

    Targets CalculateTargets(Character*) override { return BoardAndHero(Opponent()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, baseDamageMultiplier * GC().GetCurrentRound(), damageType);
    }

    int baseDamageMultiplier = 0;
    DamageType damageType{};
};

/// Deals Divine damage to the undead of both sides, and half as much to the demons.
class BanishUndead : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("baseDamage", baseDamage, kAmountRange);
        fields("damagePerLevel", damagePerLevel);
    }

    bool CanTargetCard(const Card& card) const override {
        const auto* character = As<Character>(&card);
        return character && (character->HasRace(Race::Undead) || character->HasRace(Race::Demon));
    }

    Targets CalculateTargets(Character*) override {
        Targets everyone = AsTargets(BothBoards(OwnPlayer()));
        everyone.insert(everyone.end(), {&OwnHero(), &EnemyHero()});
        return Filtered(everyone, [this](const Card* card) { return CanTargetCard(*card); });
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const int amount =
            baseDamage + damagePerLevel * OwnHero().GetLevelForClass(HeroClass::Priest);
        const bool isUndead = static_cast<Character&>(target).HasRace(Race::Undead);
        Hit(&target, isUndead ? amount : amount / 2, DamageType::Divine);
    }

    Character* AIFindTarget() const override { return FirstTargetable(Opponent().cardsInPlay); }

    int baseDamage = 0;
    int damagePerLevel = 0;
};

/// Damages an enemy creature and then the enemy hero.
class DamageToEnemySummonAndHero : public DamageToEnemySummon {
    Targets CalculateTargets(Character* target) override {
        if (Is<Hero>(target)) return {target};
        return {target, &EnemyHero()};
    }
};

/// Damages an enemy creature and then the two beside it.
class DamageToEnemySummonWithSplash : public DamageToEnemySummon {
    Targets CalculateTargets(Character* target) override { return WithNeighbours(target); }
};

/// Damages the enemy hero and a random enemy creature, whatever it was aimed at.
class DamageEnemyHeroAndRandomEnemySummon : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hit(&EnemyHero());
        Hit(Chance().Pick(Opponent().cardsInPlay));
    }
};

}  // namespace

void AddAreaDamageClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DamageAllEnemyCreatures>("DamageAllEnemyCreatures");
    abilities.Add<DamageAllEnemyCreaturesAndHero>("DamageAllEnemyCreaturesAndHero");
    abilities.Add<DamageAllEnemyCreaturesAndHeroTimesTurns>(
        "DamageAllEnemyCreaturesAndHeroTimesTurns");
    abilities.Add<BanishUndead>("BanishUndead").DamageTypes(DamageType::Divine);
    abilities.Add<DamageToEnemySummonAndHero>("DamageToEnemySummonAndHero");
    abilities.Add<DamageToEnemySummonWithSplash>("DamageToEnemySummonWithSplash")
        .FiredBy(TriggerType::None);
    abilities.Add<DamageEnemyHeroAndRandomEnemySummon>("DamageEnemyHeroAndRandomEnemySummon");
}

}  // namespace tarnwick
