#include "scripts/targeted_spells.h"

#include "library/damage.h"
#include "scripts/script_vocabulary.h"

namespace tarnwick {
namespace {

/// Burns the mana that the enemy left unspent, and deals as much to the enemy hero.
class ManaBurn1 : public Ability {
    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, Opponent().GetResourcesThisTurn(), DamageType::Arcane);
        Opponent().SetResourcesThisTurn(0);
    }
};

/// Hits the enemy hero, and your own too unless its life is below a threshold.
class BlindRage1 : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("lifeThreshold", lifeThreshold);
        fields("damageToHero", damageToHero);
    }

    bool CanTargetCard(const Card& card) const override { return &card == &EnemyHero(); }
    Character* AIFindTarget() const override { return &EnemyHero(); }
    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target);
        if (OwnHero().GetCurrentLife() >= lifeThreshold) Hit(&OwnHero(), damageToHero);
    }

    int lifeThreshold = 0;
    int damageToHero = 0;
};

/// A hit with a second consequence. Neither happens once the target has left play.
class StrikeAndFollowUp : public Damage {
    virtual void FollowUp(Character& target) = 0;

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Character* victim = AsCharacterInPlay(&target);
        if (!victim) return;
        Hit(victim);
        FollowUp(*victim);
    }
};

/// Hits a weakened enemy creature, and heals your hero.
class KnockOut1 : public StrikeAndFollowUp {
protected:
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("lifeRemaining", lifeRemaining);
        fields("lifeToHeal", lifeToHeal, kAmountRange);
    }

    void FollowUp(Character&) override { RestoreLife(&OwnHero(), lifeToHeal); }

private:
    bool CanTargetCard(const Card& card) const override {
        return IsOnBoard(card, Opponent()) &&
               As<Creature>(&card)->GetCurrentLife() <= lifeRemaining;
    }

    int lifeRemaining = 0;
    int lifeToHeal = 0;
};

/// A knock-out whose victim may leave the game and turn up in your deck.
class StealingBlow1 : public KnockOut1 {
    void Describe(Fields& fields) override {
        KnockOut1::Describe(fields);
        fields("moveToDeck", moveToDeck);
    }

    void FollowUp(Character& target) override {
        if (moveToDeck && !target.IsInPlay()) StealIntoDeck(OwnPlayer(), &target, Chance());
        KnockOut1::FollowUp(target);
    }

    bool moveToDeck = false;
};

/// Deals its damage and draws a card, and one more for each hurt enemy creature.
class CrushingDraw1 : public StrikeAndFollowUp {
    void FollowUp(Character&) override {
        DrawCardsFor(OwnPlayer(), 1 + Count(Filtered(EnemyBoard(), IsHurt)));
    }
};

/// Deals its damage, and gives each of your holy symbols another turn.
class DivineStrike1 : public StrikeAndFollowUp {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields.Required("holySymbolTemplate", holySymbolTemplate);
    }

    void FollowUp(Character&) override {
        for (Sigil* symbol : InscribedCopies(OwnPlayer(), holySymbolTemplate)) {
            AddTurns(*symbol, 1);
        }
    }

    Sigil* holySymbolTemplate = nullptr;
};

/// Spends up to two turns of your oldest holy symbol, and deals its damage for each of them.
class SymbolStrike1 : public Damage {
    static constexpr int kMostTurnsSpent = 2;

    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields.Required("holySymbolTemplate", holySymbolTemplate);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Creature>(&card) && IsEnemy(&card) && OldestSymbol();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Sigil* symbol = OldestSymbol();
        if (!symbol || !AsCharacterInPlay(&target)) return;
        const int turns = std::clamp(symbol->GetTurnsRemaining(), 0, kMostTurnsSpent);
        for (int i = 0; i < turns; ++i) symbol->ReduceDuration();
        Hit(&target, turns * damageAmount);
    }

    Sigil* OldestSymbol() const {
        const std::vector<Sigil*> symbols = InscribedCopies(OwnPlayer(), holySymbolTemplate);
        return symbols.empty() ? nullptr : symbols.front();
    }

    Sigil* holySymbolTemplate = nullptr;
};

/// Hits an enemy creature, and gives you armour and equipment from the Gauntlet's pool.
class ProtectorsStrike : public Damage {
protected:
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("armorToGain", armorToGain);
    }

    /// Null when the pool has no equipment of that level.
    Equipment* RandomEquipment(int level) const {
        return Chance().Pick(GauntletCards<Equipment>(Menus(), level));
    }

private:
    virtual void GainEquipment() = 0;

    bool CanTargetCard(const Card& card) const override { return IsOnBoard(card, Opponent()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target);
        GainArmor(armorToGain);
        GainEquipment();
    }

    int armorToGain = 0;
};

/// A protector's strike that puts plain equipment into your hand.
class ProtectorsGlory1 : public ProtectorsStrike {
    void Describe(Fields& fields) override {
        ProtectorsStrike::Describe(fields);
        fields("cardsToCreate", cardsToCreate);
    }

    void GainEquipment() override {
        for (int i = 0; i < cardsToCreate; ++i) {
            if (Equipment* gift = RandomEquipment(/*level=*/1)) CreateInHand(OwnPlayer(), *gift);
        }
    }

    int cardsToCreate = 0;
};

/// A protector's strike that shuffles one piece of equipment into your deck.
class ProtectorsHand1 : public ProtectorsStrike {
    void Describe(Fields& fields) override {
        ProtectorsStrike::Describe(fields);
        fields("cardLevel", cardLevel);
    }

    void GainEquipment() override {
        if (Equipment* gift = RandomEquipment(cardLevel)) {
            ShuffleIntoDeck(OwnPlayer(), OwnPlayer().CreateCardFromTemplate(*gift), Chance());
        }
    }

    int cardLevel = 1;
};

}  // namespace

void AddTargetedSpellClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<ManaBurn1>("ManaBurn1").DamageTypes(DamageType::Arcane);
    abilities.Add<BlindRage1>("BlindRage1");
    abilities.Add<KnockOut1>("KnockOut1").FiredBy(TriggerType::None);
    abilities.Add<StealingBlow1>("StealingBlow1").FiredBy(TriggerType::None);
    abilities.Add<CrushingDraw1>("CrushingDraw1");
    abilities.Add<DivineStrike1>("DivineStrike1");
    abilities.Add<SymbolStrike1>("SymbolStrike1").FiredBy(TriggerType::None);
    abilities.Add<ProtectorsGlory1>("ProtectorsGlory1").FiredBy(TriggerType::None);
    abilities.Add<ProtectorsHand1>("ProtectorsHand1").FiredBy(TriggerType::None);
}

}  // namespace tarnwick
