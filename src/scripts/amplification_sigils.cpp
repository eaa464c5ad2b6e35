#include "scripts/amplification_sigils.h"

#include "library/damage.h"
#include "scripts/sigil_script.h"

namespace tarnwick {
namespace {

/// Fires each time one of your spells deals damage.
class SpellHitAmplification : public Damage {
    virtual void Remember(const CharacterDamagedEvent& hit) = 0;

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !Is<Spell>(hit.attackerCard)) return;
        if (!IsOwn(hit.attackerCard) || !IsInscribed()) return;
        Remember(hit);
        Queue();
    }
};

/// Whoever your spell damages takes some more damage of the same type.
class SigilAmplification1 : public SpellHitAmplification {
    void Remember(const CharacterDamagedEvent& hit) override {
        newTarget = hit.defenderCard;
        damageType = hit.damageType;
    }

    Targets CalculateTargets(Character*) override { return {newTarget.Get()}; }

    Handle<Character> newTarget;
};

/// Each hit of your spells hurts your hero by the spell's cost. A free spell still draws blood.
class SigilPainfulAmplification2 : public SpellHitAmplification {
    void Remember(const CharacterDamagedEvent& hit) override {
        damageAmount = std::max(1, hit.attackerCard->GetModifiedManaCost());
    }
};

/// Changes the cost of each card of one kind that comes into your hand.
template <class CardKind>
class CostAmplification : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("costModification", costModification);
    }

    void OtherStartItems() override {
        Listen<&CostAmplification::OnCardGained<CardDrawnEvent>>();
        Listen<&CostAmplification::OnCardGained<CardReturnedToHandEvent>>();
    }

    template <class Event>
    void OnCardGained(const Event& gain) {
        if (!Is<CardKind>(gain.card) || !IsOwn(gain.playerWhoDrew) || !IsInscribed()) return;
        cardInHand = gain.card;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!Contains(OwnPlayer().cardsInHand, cardInHand.Get())) return;
        ChangeStoredCost(*cardInHand, costModification);
    }

    int costModification = 0;
    Handle<Card> cardInHand;
};

using SigilAmplification2 = CostAmplification<Spell>;
using SigilSeismicAmplification2 = CostAmplification<Creature>;

/// Each spell that you cast, or each one from the delay zone, spends one of the sigil's turns.
class SigilAmplification3 : public SigilScript<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("delayedZoneOnly", delayedZoneOnly);
    }

    void OtherStartItems() override { Listen<&SigilAmplification3::OnCastableCast>(); }

    void OnCastableCast(const CastableCastEvent& cast) {
        if (delayedZoneOnly && !cast.castFromDelayedZone) return;
        if (Is<Spell>(cast.card) && IsOwn(cast.card) && IsInscribed()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override { SpendTurn(); }

    bool delayedZoneOnly = false;
};

}  // namespace

void AddAmplificationSigilClasses(RuleClasses& classes) {
    AddSigilScript<SigilAmplification1>(classes, "SigilAmplification1")
        .FiredBy(TriggerType::CharacterDamagedEvent);
    AddSigilScript<SigilPainfulAmplification2>(classes, "SigilPainfulAmplification2")
        .FiredBy(TriggerType::CharacterDamagedEvent);
    AddSigilScript<SigilAmplification2>(classes, "SigilAmplification2").SelfDriven();
    AddSigilScript<SigilSeismicAmplification2>(classes, "SigilSeismicAmplification2").SelfDriven();
    AddSigilScript<SigilAmplification3>(classes, "SigilAmplification3").SelfDriven();
}

}  // namespace tarnwick
