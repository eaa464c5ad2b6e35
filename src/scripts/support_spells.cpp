#include "scripts/support_spells.h"

#include <ranges>

#include "library/applying_effects.h"
#include "library/healing.h"

namespace tarnwick {
namespace {

/// Your hero and your creatures gain life, and as much maximum life.
class Endurance1 : public Heal {
    Character* AIFindTarget() const override { return &OwnHero(); }
    Targets CalculateTargets(Character*) override { return HeroAndBoard(OwnPlayer()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        RaiseLifeByHealing(&target, healAmount, ThisCard());
    }
};

/// Heals your creatures, but not your hero.
class HealingWave1 : public Heal {
    Targets CalculateTargets(Character*) override { return AsTargets(OwnBoard()); }

    Character* AIFindTarget() const override {
        return std::ranges::any_of(OwnPlayer().cardsInPlay, IsHurt) ? &OwnHero() : nullptr;
    }
};

/// Heals your hero, and by one more for each of its Warrior levels.
class Recouperate1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageRecovered", damageRecovered);
    }

    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }
    Character* AIFindTarget() const override { return IsHurt(&OwnHero()) ? &OwnHero() : nullptr; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        RestoreLife(&target, damageRecovered + OwnHero().GetLevelForClass(HeroClass::Warrior));
    }

    int damageRecovered = 0;
};

/// An enemy creature attacks its own hero.
class Bewitch1 : public Ability {
    bool CanTargetCard(const Card& card) const override { return IsOnBoard(card, Opponent()); }

    Character* AIFindTarget() const override {
        return FirstTargetable(ByAttackDescending(EnemyBoard()));
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Without a chosen creature the target is the own hero, who must not attack itself.
        if (!CanTargetCard(target)) return;
        OwnPlayer().CardTargetACard(target, EnemyHero(), /*noPostProcess=*/true);
    }
};

/// An effect for characters with little life.
class AfflictTheWeak : public ApplyCardEffect {
protected:
    explicit AfflictTheWeak(int lifeLimit) : maxLifeAffected(lifeLimit) {}

    bool IsWeak(const Character* character) const {
        return character && character->GetCurrentLife() <= maxLifeAffected;
    }

private:
    void Describe(Fields& fields) override {
        ApplyCardEffect::Describe(fields);
        fields("maxLifeAffected", maxLifeAffected);
    }

    int maxLifeAffected;
};

/// Puts an effect on every weak enemy creature.
class BlindingFlash1 : public AfflictTheWeak {
public:
    BlindingFlash1() : AfflictTheWeak(3) {}

private:
    Targets CalculateTargets(Character*) override { return AsTargets(Victims()); }
    Character* AIFindTarget() const override { return Victims().empty() ? nullptr : &OwnHero(); }

    std::vector<Creature*> Victims() const {
        return Filtered(EnemyBoard(), [this](const Creature* card) { return IsWeak(card); });
    }
};

/// Puts an effect on one weak character, which may be a hero.
class Slumber1 : public AfflictTheWeak {
public:
    Slumber1() : AfflictTheWeak(20) {}

private:
    bool CanTargetCard(const Card& card) const override { return IsWeak(As<Character>(&card)); }
};

/// Returns the latest spells, equipment and artifacts of your discard pile to your hand.
class BottleOfMemories1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToReturn", cardsToReturn);
    }

    // Two free bottles would fetch each other for ever.
    void OtherStartItems() override { ThisCard().leastManaCost = 1; }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && LatestCastable();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < cardsToReturn; ++i) {
            if (Card* card = LatestCastable()) card->originalOwnerPlayer->ReturnCardToHand(*card);
        }
    }

    Card* LatestCastable() const {
        for (Card* card : std::views::reverse(OwnPlayer().cardsInDiscardPile)) {
            if (Is<Castable>(card)) return card;
        }
        return nullptr;
    }

    int cardsToReturn = 2;
};

/// The Fire spells in your hand cost 1 less.
class FireBrand1 : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Spell* spell : AllOf<Spell>(OwnPlayer().cardsInHand)) {
            if (spell->hasTag(CardTag::Fire)) ChangeStoredCost(*spell, -1);
        }
    }
};

/// Every creature, of both sides, gains attack and life.
class Intensify1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("attackToAdd", attackToAdd, kChangeRange);
        fields("lifeToAdd", lifeToAdd, kChangeRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Creature* creature : BothBoards(OwnPlayer())) {
            creature->AddAttack(attackToAdd);
            RaiseLife(creature, lifeToAdd);
        }
    }

    int attackToAdd = 0;
    int lifeToAdd = 0;
};

/// Summons creatures while there is room, and takes one of your armour for each.
class MountainsArise1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("creatureToSummon", creatureToSummon);
        fields("copiesToSummon", copiesToSummon, kAmountRange);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && BoardRoom(OwnPlayer()) > 0;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const int count = std::min(copiesToSummon, BoardRoom(OwnPlayer()));
        SummonCopies(OwnPlayer(), *creatureToSummon, count);
        OwnHero().RemoveArmor(&ThisCard(), count);
    }

    Creature* creatureToSummon = nullptr;
    int copiesToSummon = 0;
};

}  // namespace

void AddSupportSpellClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<Endurance1>("Endurance1");
    abilities.Add<HealingWave1>("HealingWave1");
    abilities.Add<Recouperate1>("Recouperate1");
    abilities.Add<Bewitch1>("Bewitch1").FiredBy(TriggerType::None);
    abilities.Add<BlindingFlash1>("BlindingFlash1");
    abilities.Add<Slumber1>("Slumber1");
    abilities.Add<BottleOfMemories1>("BottleOfMemories1");
    abilities.Add<FireBrand1>("FireBrand1");
    abilities.Add<Intensify1>("Intensify1");
    abilities.Add<MountainsArise1>("MountainsArise1");
}

}  // namespace tarnwick
