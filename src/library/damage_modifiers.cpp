#include "library/damage_modifiers.h"

#include "engine/cards/modifiers.h"
#include "library/vocabulary.h"

namespace tarnwick {
namespace {

int HalfRoundedUp(int amount) {
    return std::max(0, (amount + 1) / 2);
}

bool IsSpellArtifactOrSigil(const Card* source) {
    return Is<Spell>(source) || Is<Artifact>(source) || Is<Sigil>(source);
}

bool IsRangedHero(const Card* source) {
    const Hero* hero = As<Hero>(source);
    return hero && hero->FightsAtRange();
}

bool IsCharacterOffTurn(const Card* source) {
    return Is<Character>(source) && !source->controllingPlayer->isCurrentPlayer();
}

/// An effect that ends once any hero loses armour while the bearer's hero has none left.
template <class Effect>
class WhileArmored : public Effect {
protected:
    bool IsArmored() const { return this->OwnHero().GetCurrentArmor() > 0; }

private:
    void OtherStartItems() override {
        Effect::OtherStartItems();
        this->template Listen<&WhileArmored::OnArmorLost<HeroArmorDamagedEvent>>();
        this->template Listen<&WhileArmored::OnArmorLost<HeroArmorRemovedEvent>>();
    }

    template <class Event>
    void OnArmorLost(const Event&) {
        if (this->OwnHero().GetCurrentArmor() == 0) this->RemoveFromBearer();
    }
};

/// Your hero's blows count double against the enemy hero's armour.
class GDMDoubleWeaponDamageToEnemyArmor : public GlobalDamageModification {
    int ModifiedDamageAmount(const IncomingHit& hit) override {
        if (!IsOwnHero(hit.sourceCard) || hit.targetCard != &EnemyHero()) return hit.amount;
        const int armour = EnemyHero().GetCurrentArmor();
        if (armour < 1) return hit.amount;
        // The bonus is kept, as the last one granted.
        damageModificationAmount = std::min(armour / 2, hit.amount);
        return std::max(0, hit.amount + damageModificationAmount);
    }
};

/// Changes the damage of Fire spells while the bearer has at least a fraction of its life.
class GDMFireSpellDamageModificationLifeThreshold : public GlobalDamageModification {
    void Describe(Fields& fields) override {
        GlobalDamageModification::Describe(fields);
        fields("lifeThreshold", lifeThreshold);
    }

    bool AppliesTo(const IncomingHit& hit) const override {
        if (!Is<Spell>(hit.sourceCard) || !hit.sourceCard->hasTag(CardTag::Fire)) return false;
        const Character* bearer = AsCharacterInPlay(&ThisCard());
        return bearer && HasLifeFraction(*bearer, lifeThreshold) &&
               GlobalDamageModification::AppliesTo(hit);
    }

    float lifeThreshold = 0;
};

/// Changes the damage of the spells of the side that applied it, until the armour is gone.
class GDMSpellDamageModWhileArmored : public WhileArmored<GlobalDamageModification> {
    bool AppliesTo(const IncomingHit& hit) const override {
        return Is<Spell>(hit.sourceCard) && IsArmored() && Covers(damageType, hit.damageType) &&
               hit.sourceCard->controllingPlayer == originatingCard->controllingPlayer;
    }
};

/// Lessens the hits of characters; with `defendingOnly`, those that come outside their own turn.
class DamageReductionCombatOnly : public DamageReduction {
    void Describe(Fields& fields) override {
        DamageReduction::Describe(fields);
        fields("defendingOnly", defendingOnly);
    }

    bool AppliesTo(const IncomingHit& hit) const override {
        return defendingOnly ? IsCharacterOffTurn(hit.sourceCard) : Is<Character>(hit.sourceCard);
    }

    bool defendingOnly = false;
};

/// Lessens counter-attacks.
class DamageReductionCounterOnly : public DamageReduction {
    bool AppliesTo(const IncomingHit& hit) const override {
        return hit.isCounterAttack && IsCharacterOffTurn(hit.sourceCard);
    }
};

/// Lessens or halves the damage of spells, artifacts and sigils.
class DamageReductionFromSpellArtifactSigilDamage : public DamageReduction {
    void Describe(Fields& fields) override {
        DamageReduction::Describe(fields);
        fields("halfDamage", halfDamage);
    }

    int ModifiedDamageAmount(const IncomingHit& hit) override {
        if (!IsSpellArtifactOrSigil(hit.sourceCard)) return hit.amount;
        if (halfDamage && Covers(damageType, hit.damageType)) return HalfRoundedUp(hit.amount);
        return DamageReduction::ModifiedDamageAmount(hit);
    }

    bool halfDamage = false;
};

/// Lessens the damage of spells.
class DamageReductionFromSpellDamage : public DamageReduction {
    bool AppliesTo(const IncomingHit& hit) const override { return Is<Spell>(hit.sourceCard); }
};

/// With armour, halves the hits of characters and doubles all others. Without, the other way round.
class DamageReductionMagnetism : public DamageReduction {
    int ModifiedDamageAmount(const IncomingHit& hit) override {
        const bool isArmored = OwnHero().GetCurrentArmor() > 0;
        const bool isRepelled = Is<Character>(hit.sourceCard) == isArmored;
        return isRepelled ? HalfRoundedUp(hit.amount) : hit.amount * 2;
    }
};

/// In the enemy's turn, the mana that you left unspent takes damage in the bearer's place.
class DamageReductionManaShield : public DamageReduction {
    void Describe(Fields& fields) override {
        DamageReduction::Describe(fields);
        fields("maxDamageReducedPerRound", maxDamageReducedPerRound);
    }

    int ModifiedDamageAmount(const IncomingHit& hit) override {
        if (IsOwnTurn()) return hit.amount;
        const int allowance = maxDamageReducedPerRound - damageReducedThisRound;
        const int absorbed =
            std::max(0, std::min({hit.amount, OwnPlayer().GetResourcesThisTurn(), allowance}));
        damageReducedThisRound += absorbed;
        GainResources(OwnPlayer(), -absorbed);
        return hit.amount - absorbed;
    }

    void OnTurnEnded(const TurnEndedEvent& turn) override {
        DamageReduction::OnTurnEnded(turn);
        damageReducedThisRound = 0;
    }

    int maxDamageReducedPerRound = 5;
    int damageReducedThisRound = 0;
};

/// Lessens the hits of ranged weapons, or those of creatures and melee weapons.
class DamageReductionMeleeOrRanged : public DamageReduction {
    void Describe(Fields& fields) override {
        DamageReduction::Describe(fields);
        fields("isRanged", isRanged);
    }

    bool AppliesTo(const IncomingHit& hit) const override {
        return isRanged ? IsRangedHero(hit.sourceCard) : FightsInMelee(hit.sourceCard);
    }

    bool isRanged = false;
};

/// Only some types of damage can take the bearer's last point of life.
class DamageReductionNoDeathUnlessDamageType : public DamageReduction {
    void Describe(Fields& fields) override {
        DamageReduction::Describe(fields);
        fields("damageTypesThatCanKill", damageTypesThatCanKill);
    }

    int ModifiedDamageAmount(const IncomingHit& hit) override {
        if (Contains(damageTypesThatCanKill, hit.damageType)) return hit.amount;
        return std::min(hit.amount, std::max(0, hit.targetCard->GetCurrentLife() - 1));
    }

    std::vector<DamageType> damageTypesThatCanKill;
};

/// Lessens hits until your hero's armour is gone.
class DamageReductionWhileArmored : public WhileArmored<DamageReduction> {
    void Describe(Fields& fields) override {
        DamageReduction::Describe(fields);
        fields("fromSpellsArtifactsSigilsOnly", fromSpellsArtifactsSigilsOnly);
        fields("rangedOnly", rangedOnly);
    }

    bool AppliesTo(const IncomingHit& hit) const override {
        if (!IsArmored()) return false;
        if (fromSpellsArtifactsSigilsOnly) return IsSpellArtifactOrSigil(hit.sourceCard);
        return !rangedOnly || IsRangedHero(hit.sourceCard);
    }

    bool fromSpellsArtifactsSigilsOnly = false;
    bool rangedOnly = false;
};

}  // namespace

void AddDamageModifierClasses(RuleClasses& classes) {
    auto& effects = classes.effects;
    effects.Add<GDMDoubleWeaponDamageToEnemyArmor>("GDMDoubleWeaponDamageToEnemyArmor");
    effects.Add<GDMFireSpellDamageModificationLifeThreshold>(
        "GDMFireSpellDamageModificationLifeThreshold");
    effects.Add<GDMSpellDamageModWhileArmored>("GDMSpellDamageModWhileArmored");
    effects.Add<DamageReductionCombatOnly>("DamageReductionCombatOnly");
    effects.Add<DamageReductionCounterOnly>("DamageReductionCounterOnly");
    effects.Add<DamageReductionFromSpellArtifactSigilDamage>(
        "DamageReductionFromSpellArtifactSigilDamage");
    effects.Add<DamageReductionFromSpellDamage>("DamageReductionFromSpellDamage");
    effects.Add<DamageReductionMagnetism>("DamageReductionMagnetism");
    effects.Add<DamageReductionManaShield>("DamageReductionManaShield")
        .FiredBy(TriggerType::TurnEndedEvent);
    effects.Add<DamageReductionMeleeOrRanged>("DamageReductionMeleeOrRanged");
    effects.Add<DamageReductionNoDeathUnlessDamageType>("DamageReductionNoDeathUnlessDamageType");
    effects.Add<DamageReductionWhileArmored>("DamageReductionWhileArmored");
}

}  // namespace tarnwick
