#include "scripts/area_spells.h"

#include "engine/cards/markers.h"
#include "library/damage.h"

namespace tarnwick {
namespace {

/// Aimed at a creature it hits every creature, yours first. Aimed at the enemy hero, only that.
class Fireball1 : public Damage {
    bool CanTargetCard(const Card& card) const override {
        return &card == &EnemyHero() || IsOnBoard(card, Opponent()) || IsOnBoard(card, OwnPlayer());
    }

    Character* AIFindTarget() const override { return &EnemyHero(); }

    Targets CalculateTargets(Character* target) override {
        if (!target) return {};
        if (Is<Hero>(target)) return {&EnemyHero()};
        return AsTargets(BothBoards(OwnPlayer()));
    }
};

/// Hits an enemy and, if that is a creature, its neighbours.
class LightningStrike1 : public Damage {
    bool CanTargetCard(const Card& card) const override {
        return &card == &EnemyHero() || IsOnBoard(card, Opponent());
    }

    Character* AIFindTarget() const override { return &EnemyHero(); }

    Targets CalculateTargets(Character* target) override { return WithNeighbours(target); }
};

/// Hits every enemy creature, and puts an effect on those that survive.
class FrostBreath1 : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields.Required("cardEffectTemplate", cardEffectTemplate);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Creature* creature : EnemyBoard()) {
            Hit(creature);
            if (creature->IsInPlay()) creature->ApplyCardEffect(*cardEffectTemplate, this);
        }
    }

    CardEffect* cardEffectTemplate = nullptr;
};

/// Hits every enemy creature, and flyers twice as hard.
class GravityCrush1 : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Creature* creature : EnemyBoard()) {
            Hit(creature, creature->HasEffect<Flying>() ? 2 * damageAmount : damageAmount);
        }
    }
};

/// Hits every creature that is no ninja, the enemy's first.
class SandStorm1 : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Creature* creature : BothBoards(Opponent())) {
            if (!creature->hasTag(CardTag::Ninja)) Hit(creature);
        }
    }
};

/// Hits every character, your own hero last.
class DivineWrath1 : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Creature* creature : BothBoards(OwnPlayer())) Hit(creature);
        Hit(&EnemyHero());
        Hit(&OwnHero());
    }
};

/// Puts an effect on up to three random enemy creatures.
class LightningGale1 : public Ability {
    static constexpr int kMostMarked = 3;

    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("cardEffectTemplate", cardEffectTemplate);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        std::vector<Creature*> marked = EnemyBoard();
        while (Count(marked) > kMostMarked) Remove(marked, Chance().Pick(marked));
        for (Creature* creature : marked) creature->ApplyCardEffect(*cardEffectTemplate, this);
    }

    CardEffect* cardEffectTemplate = nullptr;
};

/// Your hero and all enemies lose life, past armour and shields.
class ConsumingRage1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("lifeLost", lifeLost);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        LowerLife(&OwnHero(), lifeLost);
        for (Card* enemy : BoardAndHero(Opponent())) LowerLife(enemy, lifeLost);
    }

    int lifeLost = 0;
};

}  // namespace

void AddAreaSpellClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<Fireball1>("Fireball1").FiredBy(TriggerType::None);
    abilities.Add<LightningStrike1>("LightningStrike1").FiredBy(TriggerType::None);
    abilities.Add<FrostBreath1>("FrostBreath1");
    abilities.Add<GravityCrush1>("GravityCrush1");
    abilities.Add<SandStorm1>("SandStorm1");
    abilities.Add<DivineWrath1>("DivineWrath1");
    abilities.Add<LightningGale1>("LightningGale1");
    abilities.Add<ConsumingRage1>("ConsumingRage1");
}

}  // namespace tarnwick
