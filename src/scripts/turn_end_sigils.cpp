#include "scripts/turn_end_sigils.h"

#include "library/damage.h"
#include "library/healing.h"
#include "scripts/sigil_script.h"

namespace tarnwick {
namespace {

/// Fires at the end of your turn, while it is inscribed and has something to act on.
template <class Base = Ability>
class TurnEndSigil : public SigilScript<Base> {
    virtual bool HasWork() const { return true; }

    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (this->IsOwn(turn.player) && this->IsInscribed() && HasWork()) this->Queue();
    }
};

/// Makes a random card in the opponent's hand dearer.
class SigilBloatedTombstone1 : public TurnEndSigil<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("costToAdd", costToAdd);
    }

    bool HasWork() const override { return !Opponent().cardsInHand.empty(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Card* card = Chance().Pick(Opponent().cardsInHand);
        if (card) card->SetModifiedManaCost(card->GetUnmodifiedManaCost() + costToAdd);
    }

    int costToAdd = 0;
};

/// Damages the enemy hero, by a fixed amount or by the sigil's turns.
class SigilDamageEnemyHero : public TurnEndSigil<Damage> {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("damageEqualsDuration", damageEqualsDuration);
    }

    bool CanTargetCard(const Card& card) const override { return &card == &EnemyHero(); }
    Character* AIFindTarget() const override { return &EnemyHero(); }
    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (damageEqualsDuration) damageAmount = ThisSigil().GetTurnsRemaining();
        Hit(&target);
    }

    bool damageEqualsDuration = false;
};

/// Takes life from the enemy hero, past every defence.
class SigilEnemyHeroLosesLife : public TurnEndSigil<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("lifeToReduce", lifeToReduce);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        LowerLife(&EnemyHero(), lifeToReduce);
    }

    int lifeToReduce = 0;
};

/// Wears the enemy's weapon down, and goes on with the one that replaces it.
class SigilEnemyHeroWeaponLosesUse : public TurnEndSigil<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("usesToReduce", usesToReduce);
    }

    bool HasWork() const override { return static_cast<bool>(Opponent().currentWeapon); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int use = 0; use < usesToReduce; ++use) WearWeapon(Opponent());
    }

    int usesToReduce = 0;
};

/// Heals your creatures and then your hero. The opponent inscribes it for a hurt creature only.
class SigilHealHeroAndSummons : public TurnEndSigil<Heal> {
    Targets CalculateTargets(Character*) override { return BoardAndHero(OwnPlayer()); }

    Character* AIFindTarget() const override {
        return std::ranges::any_of(OwnPlayer().cardsInPlay, IsHurt) ? &OwnHero() : nullptr;
    }
};

/// While you have a creature, a random one grows and a random enemy creature takes damage.
class SigilSearingSparks1 : public TurnEndSigil<Damage> {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        growth.Describe(fields);
    }

    bool HasWork() const override { return !OwnPlayer().cardsInPlay.empty(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        growth.GiveTo(Chance().Pick(OwnPlayer().cardsInPlay), ThisCard());
        Hit(Chance().Pick(Opponent().cardsInPlay));
    }

    SigilGrowth growth;
};

/// A random enemy creature gets a status effect, loses life, or both.
class SigilTombstone1 : public TurnEndSigil<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardEffect", cardEffect);
        fields("lifeToReduce", lifeToReduce);
        fields("applyEffectToRandomEnemySummon", applyEffectToRandomEnemySummon);
        fields("reduceLife", reduceLife);
        fields.Expect(
            "applyEffectToRandomEnemySummon",
            [this] { return cardEffect || !applyEffectToRandomEnemySummon; }, "needs a cardEffect");
    }

    bool HasWork() const override {
        return !applyEffectToRandomEnemySummon || !Opponent().cardsInPlay.empty();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Creature* victim = Chance().Pick(Opponent().cardsInPlay);
        if (!victim) return;
        if (applyEffectToRandomEnemySummon) victim->ApplyCardEffect(*cardEffect, this);
        if (reduceLife) victim->ReduceLifeFrom(&ThisCard(), lifeToReduce);
    }

    CardEffect* cardEffect = nullptr;
    int lifeToReduce = 0;
    bool applyEffectToRandomEnemySummon = false;
    bool reduceLife = false;
};

/// A random creature of yours grows.
class SigilYourRandomSummonGainsAttackLife : public TurnEndSigil<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        growth.Describe(fields);
    }

    bool HasWork() const override { return !OwnPlayer().cardsInPlay.empty(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        growth.GiveTo(Chance().Pick(OwnPlayer().cardsInPlay), ThisCard());
    }

    SigilGrowth growth;
};

template <class Script>
void Add(RuleClasses& classes, std::string_view name) {
    AddSigilScript<Script>(classes, name).FiredBy(TriggerType::TurnEndedEvent);
}

}  // namespace

void AddTurnEndSigilClasses(RuleClasses& classes) {
    Add<SigilBloatedTombstone1>(classes, "SigilBloatedTombstone1");
    Add<SigilDamageEnemyHero>(classes, "SigilDamageEnemyHero");
    Add<SigilEnemyHeroLosesLife>(classes, "SigilEnemyHeroLosesLife");
    Add<SigilEnemyHeroWeaponLosesUse>(classes, "SigilEnemyHeroWeaponLosesUse");
    Add<SigilHealHeroAndSummons>(classes, "SigilHealHeroAndSummons");
    Add<SigilSearingSparks1>(classes, "SigilSearingSparks1");
    Add<SigilTombstone1>(classes, "SigilTombstone1");
    Add<SigilYourRandomSummonGainsAttackLife>(classes, "SigilYourRandomSummonGainsAttackLife");
}

}  // namespace tarnwick
