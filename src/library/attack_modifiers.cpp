#include "library/attack_modifiers.h"

#include "engine/cards/modifiers.h"
#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// An attack bonus that counts only while a condition holds.
class ConditionalAttack : public ModifyAttack {
protected:
    /// Only characters ask their effects for a bonus.
    const Character& Bearer() const { return static_cast<const Character&>(ThisCard()); }

private:
    virtual bool Holds() const = 0;

    int GetModifiedAmount() const override { return Holds() ? modifiedDamage : 0; }
};

/// More attack while your weapon is of one of these types.
template <WeaponType... Types>
class ModifyAttackWith : public ConditionalAttack {
    bool Holds() const override {
        const Weapon* weapon = OwnWeapon();
        return weapon && ((weapon->weaponType == Types) || ...);
    }
};

using ModifyAttackClubsAndHammersOnly = ModifyAttackWith<WeaponType::Club, WeaponType::Hammer>;
using ModifyAttackSwordAndAxesOnly = ModifyAttackWith<WeaponType::Sword, WeaponType::Axe>;

/// More attack while you hold a melee weapon.
class ModifyAttackMeleeOnly : public ConditionalAttack {
    bool Holds() const override { return FightsInMelee(&OwnHero()); }
};

/// More attack while you hold a ranged weapon.
class ModifyAttackRangeOnly : public ConditionalAttack {
    bool Holds() const override { return OwnHero().FightsAtRange(); }
};

/// More attack for each level in a class, while you hold a ranged weapon. The computer gets none.
class ModifyAttackRangeOnlyTimesClassLevel : public ModifyAttack {
    void Describe(Fields& fields) override {
        ModifyAttack::Describe(fields);
        fields("heroClassMultiplier", heroClassMultiplier);
    }

    int GetModifiedAmount() const override {
        if (!OwnHero().FightsAtRange() || !OwnPlayer().IsPlayer1()) return 0;
        return modifiedDamage * OwnHero().GetLevelForClass(heroClassMultiplier);
    }

    HeroClass heroClassMultiplier{};
};

/// More attack when the bearer strikes back.
class ModifyAttackCounterOnly : public ConditionalAttack {
    bool Holds() const override { return !IsOwnTurn() && FightsInMelee(&ThisCard()); }
};

/// An attack bonus that watches the life of its bearer, or of the enemy hero.
class LifeThresholdAttack : public ConditionalAttack {
protected:
    /// The watched life against the threshold, which as a percentage is not rounded.
    std::strong_ordering CompareLife() const {
        const Character& watched = useLifeOfEnemyHero ? EnemyHero() : Bearer();
        if (!thresholdIsAPercentage) return watched.GetCurrentLife() <=> lifeThreshold;
        return 100 * watched.GetCurrentLife() <=> lifeThreshold * watched.GetMaxLife();
    }

private:
    void Describe(Fields& fields) override {
        ModifyAttack::Describe(fields);
        fields("lifeThreshold", lifeThreshold);
        fields("thresholdIsAPercentage", thresholdIsAPercentage);
        fields("useLifeOfEnemyHero", useLifeOfEnemyHero);
    }

    int lifeThreshold = 0;
    bool thresholdIsAPercentage = false;
    bool useLifeOfEnemyHero = false;
};

/// More attack while that life is at or below the threshold.
class ModifyAttackBasedOnLife : public LifeThresholdAttack {
    bool Holds() const override { return std::is_lteq(CompareLife()); }
};

/// More attack while that life is at or above the threshold.
class ModifyAttackBasedOnLifeAboveThreshold : public LifeThresholdAttack {
    bool Holds() const override { return std::is_gteq(CompareLife()); }
};

/// More attack while the bearer has less than a fraction of its life.
class ModifyAttackWhenLifePercentage : public ConditionalAttack {
    void Describe(Fields& fields) override {
        ModifyAttack::Describe(fields);
        fields("lifeFractionThreshold", lifeFractionThreshold);
    }

    bool Holds() const override { return !HasLifeFraction(Bearer(), lifeFractionThreshold); }

    float lifeFractionThreshold = 0;
};

/// An attack bonus that counts heads, and so redraws its bearer when a creature arrives or dies.
class HeadcountAttack : public ModifyAttack {
    virtual int Headcount() const = 0;

    int GetModifiedAmount() const override { return modifiedDamage * Headcount(); }

    void OtherStartItems() override {
        ModifyAttack::OtherStartItems();
        Listen<&HeadcountAttack::Redraw<CreatureSummonedEvent>>();
        Listen<&HeadcountAttack::Redraw<CardDestroyedEvent>>();
    }

    template <class Event>
    void Redraw(const Event&) {
        ThisCard().PublishStatusChanged();
    }
};

/// More attack for each of your creatures, the bearer among them.
class ModifyAttackForFriendlySummons : public HeadcountAttack {
    int Headcount() const override { return Count(OwnPlayer().cardsInPlay); }
};

/// More attack for each listed race of each character on either side.
class ModifyAttackForSharingRace : public HeadcountAttack {
    void Describe(Fields& fields) override {
        ModifyAttack::Describe(fields);
        fields("races", races);
    }

    int Headcount() const override { return KinOn(OwnPlayer()) + KinOn(Opponent()); }

    int KinOn(const Player& side) const {
        int kin = 0;
        for (const Race race : races) {
            kin += side.GetHero().HasRace(race);
            for (const Creature* creature : side.cardsInPlay) kin += creature->HasRace(race);
        }
        return kin;
    }

    std::vector<Race> races;
};

}  // namespace

void AddAttackModifierClasses(RuleClasses& classes) {
    auto& effects = classes.effects;
    effects.Add<ModifyAttackClubsAndHammersOnly>("ModifyAttackClubsAndHammersOnly");
    effects.Add<ModifyAttackSwordAndAxesOnly>("ModifyAttackSwordAndAxesOnly");
    effects.Add<ModifyAttackMeleeOnly>("ModifyAttackMeleeOnly");
    effects.Add<ModifyAttackRangeOnly>("ModifyAttackRangeOnly");
    effects.Add<ModifyAttackRangeOnlyTimesClassLevel>("ModifyAttackRangeOnlyTimesClassLevel");
    effects.Add<ModifyAttackCounterOnly>("ModifyAttackCounterOnly");
    effects.Add<ModifyAttackBasedOnLife>("ModifyAttackBasedOnLife");
    effects.Add<ModifyAttackBasedOnLifeAboveThreshold>("ModifyAttackBasedOnLifeAboveThreshold");
    effects.Add<ModifyAttackWhenLifePercentage>("ModifyAttackWhenLifePercentage");
    effects.Add<ModifyAttackForFriendlySummons>("ModifyAttackForFriendlySummons");
    effects.Add<ModifyAttackForSharingRace>("ModifyAttackForSharingRace");
}

}  // namespace tarnwick
