/*
 * Abilities that top up what a player already has, such as mana, weapon durability, turns on
 * sigils or uses of skills. CanTargetCard and AIFindTarget settle when a card may be aimed and at
 * what, and AbilityFunction then carries out the effect on the state as it stands at that moment.
 * The turn-start ability has no aiming step: its event handler queues it and AbilityFunction tests
 * the conditions again. The registration function at the end ties each class to its name.
 */
#include "library/refills.h"

namespace tarnwick {
namespace {

/// While this weapon is equipped, you gain mana at the start of your turn if you have enough
/// creatures.
class GainManaWeaponEquipedMinSummons : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("manaToGain", manaToGain, kChangeRange);
        fields("minSummons", minSummons);
    }

    // Only queues the ability. The number of creatures is left for AbilityFunction to judge, so it
    // is counted when the effect happens.
    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && IsEquipped()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // The weapon is tested again because it may have been lost since the ability was queued.
        // With `minSummons` at 2, one creature gives nothing and two give the full `manaToGain`.
        if (!IsEquipped() || Count(OwnPlayer().cardsInPlay) < minSummons) return;
        GainResources(OwnPlayer(), manaToGain);
    }

    int manaToGain = 1;
    int minSummons = 1;
};

/// Gives your weapon durability.
class Durability : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("durabilityAmount", durabilityAmount, kChangeRange);
    }

    bool CanTargetCard(const Card& card) const override {
        // A missing weapon, or one with 0 durability, leaves the hero untargetable.
        return IsOwnHero(&card) && HasBreakableWeapon(OwnPlayer());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Reads the weapon now, not when the target was chosen. If it has gone by then,
        // AddDurability ignores the null.
        AddDurability(target.controllingPlayer->currentWeapon.Get(), durabilityAmount);
    }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }

    int durabilityAmount = 0;
};

/// Gives your weapon 1 durability if it is a shield.
class AddUseToEquippedShield : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // ShieldOf gives null for no weapon and for any other type, and AddDurability then does
        // nothing.
        AddDurability(ShieldOf(OwnPlayer()), 1);
    }
};

/// Does something to each of your inscribed holy symbols.
class HolySymbolAbility : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("holySymbolTemplate", holySymbolTemplate);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // InscribedCopies returns a list of its own, so Affect may discard a symbol without
        // disturbing this loop.
        for (Sigil* symbol : InscribedCopies(OwnPlayer(), holySymbolTemplate)) Affect(*symbol);
    }

    virtual void Affect(Sigil& symbol) = 0;

    Sigil* holySymbolTemplate = nullptr;
};

/// Your holy symbols last a turn longer.
class AddUseToHolySymbol : public HolySymbolAbility {
    void Affect(Sigil& symbol) override { AddTurns(symbol, 1); }
};

/// Discards your holy symbols.
class DiscardHolySymbol : public HolySymbolAbility {
    void Affect(Sigil& symbol) override { OwnPlayer().DiscardCard(symbol); }
};

/// Gives more uses to each of your active skills whose uses are limited.
class ReplenishSkills : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("usesToReplenish", usesToReplenish);
    }

    // A skill at 0 uses still qualifies and goes to 1 with the default refill. A negative count
    // stands for unlimited uses and must not be added to: -1 plus 1 would turn it into 0.
    static bool CanReplenish(const Skill* skill) {
        return skill->activeAbility && skill->GetUsesRemaining() >= 0;
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && std::ranges::any_of(OwnPlayer().skills, CanReplenish);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // The target only has to be a hero. The skills refilled are those of the ability's own
        // player.
        if (!Is<Hero>(&target)) return;
        for (Skill* skill : Filtered(OwnPlayer().skills, CanReplenish)) {
            skill->SetUsesRemaining(skill->GetUsesRemaining() + usesToReplenish);
        }
    }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }

    int usesToReplenish = 1;
};

}  // namespace

void AddRefillClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<GainManaWeaponEquipedMinSummons>("GainManaWeaponEquipedMinSummons")
        .FiredBy(TriggerType::TurnStartedEvent)
        .On(CardType::Weapon);
    abilities.Add<Durability>("Durability");
    abilities.Add<AddUseToEquippedShield>("AddUseToEquippedShield");
    abilities.Add<AddUseToHolySymbol>("AddUseToHolySymbol");
    abilities.Add<DiscardHolySymbol>("DiscardHolySymbol");
    abilities.Add<ReplenishSkills>("ReplenishSkills");
}

}  // namespace tarnwick
