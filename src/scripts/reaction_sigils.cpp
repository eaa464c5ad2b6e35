/*
 * Sigil scripts that wait for an event and answer it while they are inscribed. A handler decides
 * whether the event concerns this sigil, keeps the card it will need in a field and calls Queue();
 * CalculateTargets and AbilityFunction then carry out the answer. Since the board can change
 * between the two, several AbilityFunctions test the state again. At the end the classes are
 * registered: SelfDriven() goes with those that subscribe through Listen in OtherStartItems,
 * FiredBy() with those that override a handler of their base class.
 */
#include "scripts/reaction_sigils.h"

#include "engine/cards/markers.h"
#include "library/damage.h"
#include "scripts/sigil_script.h"

namespace tarnwick {
namespace {

/// Keeps a status effect on each of your flyers, until the sigil is discarded.
class SigilApplyEffectToYourFlyingSummons : public Ability {
    using Self = SigilApplyEffectToYourFlyingSummons;

    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("effectToAdd", effectToAdd);
    }

    void OtherStartItems() override {
        Listen<&Self::OnAnySummon>();
        // If the sigil's own effect is taken off a flyer, the pass queued by this puts it back.
        Listen<&Self::OnEffectsChanged<CardEffectRemovedEvent>>();
        // A creature may gain Flying after it arrived, so an applied effect also calls for a new
        // pass.
        Listen<&Self::OnEffectsChanged<AbilityAppliedCardEffectEvent>>();
        Listen<&Self::OnSigilMoved<CardDiscardedEvent>>();
        Listen<&Self::OnSigilMoved<SigilInscribedEvent>>();
    }

    void OnAnySummon(const CreatureSummonedEvent& summon) {
        if (IsOwn(summon.creature) && IsInscribed()) Queue();
    }

    // The event's content is ignored: a change on either side queues a pass over the whole own
    // board, and AbilityFunction sorts out which creatures need something.
    template <class Event>
    void OnEffectsChanged(const Event&) {
        if (IsInscribed()) Queue();
    }

    // Tests only that the moved card is this one, not IsInscribed(), because a discarded sigil
    // must still queue the pass that takes its effects back.
    template <class Event>
    void OnSigilMoved(const Event& move) {
        if (IsThisCard(move.card)) Queue();
    }

    Targets CalculateTargets(Character*) override { return AsTargets(OwnBoard()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& creature) override {
        if (IsInscribed()) {
            // Passes repeat with each summon and effect change. Without this test a flyer would
            // collect one more copy of the effect on each pass.
            if (!creature.GetEffectsFromCard(ThisCard()).empty()) return;
            if (creature.HasEffect<Flying>()) creature.ApplyCardEffect(*effectToAdd, this);
        } else if (Contains(OwnPlayer().cardsInDiscardPile, &ThisCard())) {
            // Flying is not asked for here, so a creature that has lost it since gives the effect
            // up as well.
            TakeBackEffects(creature, *this);
        }
    }

    // Gives the AI no target when InscribedCopies finds a sigil of the same template on its own
    // side.
    Character* AIFindTarget() const override {
        const bool hasTwin =
            !InscribedCopies(OwnPlayer(), ThisCard().originalTemplate.Get()).empty();
        return hasTwin ? nullptr : Ability::AIFindTarget();
    }

    CardEffect* effectToAdd = nullptr;
};

/// Every spell, yours too, damages the hero who cast it.
class SigilDamageHeroOnSpellCast : public Damage {
    void OtherStartItems() override { Listen<&SigilDamageHeroOnSpellCast::OnCastableCast>(); }

    // The event also covers cards that are not spells, hence the type test. There is no IsOwn
    // test, and the hero comes from the cast card's controller, so either player can be hit.
    void OnCastableCast(const CastableCastEvent& cast) {
        if (!Is<Spell>(cast.card) || !IsInscribed()) return;
        targetHero = &cast.card->controllingPlayer->GetHero();
        Queue();
    }

    // AbilityFunction is not overridden in this class, so choosing the target here is what directs
    // the inherited damage at the caster.
    Targets CalculateTargets(Character*) override { return {targetHero.Get()}; }

    Handle<Hero> targetHero;
};

/// Changes the durability of each weapon that you equip.
class SigilEquipWeaponModifyUses : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("modifyUses", modifyUses);
    }

    void OnWeaponEquipped(const WeaponEquippedEvent& equip) override {
        if (IsOwn(equip.card) && IsInscribed()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // Looks up the weapon held when the ability resolves; if there is none, nothing happens.
        if (Weapon* weapon = OwnWeapon()) {
            // The result stops at 0: with modifyUses at -1, a durability of 3 becomes 2, 1 becomes
            // 0, and 0 stays 0.
            weapon->SetCurrentDurability(std::max(0, weapon->GetCurrentDurability() + modifyUses));
        }
    }

    int modifyUses = -1;
};

/// Adds to the sigil's turns.
class SigilGainDuration : public SigilScript<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("turnsToAdd", turnsToAdd);
    }

    // The two classes below inherit this step and add only the event that queues it.
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddTurns(ThisSigil(), turnsToAdd);
    }

    int turnsToAdd = 1;
};

/// The sigil lasts longer for each attack of your creatures.
class SigilGainDurationWhenYourSummonAttacks : public SigilGainDuration {
    // The type test keeps out attacks whose source is not a creature, such as a hero's.
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (Is<Creature>(attack.sourceCard) && IsOwn(attack.sourceCard) && IsInscribed()) Queue();
    }
};

/// The sigil lasts longer for each card of yours that is destroyed.
class SigilGainDurationWhenYourSummonDestroyed : public SigilGainDuration {
    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        if (IsOwn(death.card) && IsInscribed()) Queue();
    }
};

/// Damages the next creature that the opponent summons, and is spent by that.
class SigilMentalAmbush1 : public Damage {
    // The side is judged by who summoned the creature, not by the creature itself.
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (IsOwn(summon.playerWhoSummoned) || !IsInscribed()) return;
        enemyTarget = summon.creature;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // The creature may have left play since it was summoned. Returning before the discard
        // keeps the sigil inscribed for the next one.
        if (!AsCharacterInPlay(enemyTarget.Get())) return;
        Hit(enemyTarget.Get());
        // Tested again after the hit, so that a sigil no longer inscribed by then is not
        // discarded.
        if (IsInscribed()) OwnPlayer().DiscardCard(ThisCard());
    }

    Handle<Creature> enemyTarget;
};

/// Each creature of yours that attacks grows, if it lives through the fight.
class SigilYourSummonAttacksGainAttackLife : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        growth.Describe(fields);
    }

    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        Creature* attacker = As<Creature>(attack.sourceCard);
        if (!IsOwn(attacker) || !IsInscribed()) return;
        // AbilityFunction ignores its target argument, so the attacker reaches it through this
        // field.
        newTarget = attacker;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        growth.GiveTo(newTarget.Get(), ThisCard());
    }

    SigilGrowth growth;
    Handle<Creature> newTarget;
};

}  // namespace

void AddReactionSigilClasses(RuleClasses& classes) {
    AddSigilScript<SigilApplyEffectToYourFlyingSummons>(classes,
                                                        "SigilApplyEffectToYourFlyingSummons")
        .SelfDriven();
    AddSigilScript<SigilDamageHeroOnSpellCast>(classes, "SigilDamageHeroOnSpellCast").SelfDriven();
    AddSigilScript<SigilEquipWeaponModifyUses>(classes, "SigilEquipWeaponModifyUses")
        .FiredBy(TriggerType::WeaponEquippedEvent);
    // SigilGainDuration gets no entry of its own here; it serves as the base of this class and the
    // next.
    AddSigilScript<SigilGainDurationWhenYourSummonAttacks>(classes,
                                                           "SigilGainDurationWhenYourSummonAttacks")
        .FiredBy(TriggerType::BeforeCharacterAttacks);
    AddSigilScript<SigilGainDurationWhenYourSummonDestroyed>(
        classes, "SigilGainDurationWhenYourSummonDestroyed")
        .FiredBy(TriggerType::CardDestroyedEvent);
    AddSigilScript<SigilMentalAmbush1>(classes, "SigilMentalAmbush1")
        .FiredBy(TriggerType::CreatureSummonedEvent);
    AddSigilScript<SigilYourSummonAttacksGainAttackLife>(classes,
                                                         "SigilYourSummonAttacksGainAttackLife")
        .FiredBy(TriggerType::BeforeCharacterAttacks);
}

}  // namespace tarnwick
