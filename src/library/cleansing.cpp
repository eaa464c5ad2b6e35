#include "library/cleansing.h"

#include "library/vocabulary.h"

namespace tarnwick {
namespace {

bool IsHarmful(const CardEffect* effect) {
    return effect->aiHintOffensive;
}

bool IsDispellable(const CardEffect* effect) {
    const Card* origin = effect->originatingCard.Get();
    return Is<Spell>(origin) || Is<Artifact>(origin);
}

/// The side's hero, or else its first creature, that bears such an effect; or null.
Character* FirstBearer(const Player& side, bool (*matches)(const CardEffect*)) {
    const auto bears = [&](const Card* card) {
        return std::ranges::any_of(card->currentEffects, matches);
    };
    if (bears(&side.GetHero())) return &side.GetHero();
    return FirstWhere(side.cardsInPlay, bears);
}

/// Removes a character's newest harmful effect.
class MinorRestoration : public Ability {
    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && std::ranges::any_of(card.currentEffects, IsHarmful);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        const std::vector<CardEffect*> harmful = target.GetNegativeEffects();
        if (!harmful.empty()) target.RemoveCardEffect(*harmful.back());
    }

    Character* AIFindTarget() const override { return FirstBearer(OwnPlayer(), IsHarmful); }
};

/// Removes your hero's newest harmful effect, whatever it was aimed at.
class MinorRestorationHeroOnly : public MinorRestoration {
    Targets CalculateTargets(Character*) override { return {&OwnHero()}; }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }
};

/// Removes all that spells and artifacts have put on a character, good and bad.
class Dispel : public Ability {
    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && std::ranges::any_of(card.currentEffects, IsDispellable);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        for (CardEffect* effect : Filtered(target.currentEffects, IsDispellable)) {
            target.RemoveCardEffect(*effect);
        }
    }

    Character* AIFindTarget() const override {
        return FirstBearer(OwnPlayer(), [](const CardEffect* effect) {
            return IsHarmful(effect) && IsDispellable(effect);
        });
    }
};

/// Is aimed at the enemy hero, and destroys its weapon. One that never wears out is safe.
class Disarm : public Ability {
    bool CanTargetCard(const Card& card) const override {
        return &card == &EnemyHero() && HasBreakableWeapon(Opponent());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (Is<Hero>(&target)) DestroyWeaponOf(*target.controllingPlayer);
    }

    Character* AIFindTarget() const override { return IfTargetable(EnemyHero()); }
};

/// Destroys the enemy's weapon.
class DisarmEnemy : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DestroyWeaponOf(Opponent());
    }
};

/// Destroys your own weapon.
class DisarmSelf : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DestroyWeaponOf(OwnPlayer());
    }
};

}  // namespace

void AddCleansingClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<MinorRestoration>("MinorRestoration");
    abilities.Add<MinorRestorationHeroOnly>("MinorRestorationHeroOnly");
    abilities.Add<Dispel>("Dispel");
    abilities.Add<Disarm>("Disarm");
    abilities.Add<DisarmEnemy>("DisarmEnemy");
    abilities.Add<DisarmSelf>("DisarmSelf");
}

}  // namespace tarnwick
