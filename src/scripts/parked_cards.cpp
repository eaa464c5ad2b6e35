#include "scripts/parked_cards.h"

#include "library/damage.h"
#include "library/delay_zone.h"
#include "scripts/script_vocabulary.h"

namespace tarnwick {
namespace {

/// While parked, springs out with a new weapon when you lose a shield in the enemy's turn.
class AmbushWarden1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("weaponTemplate", weaponTemplate);
    }

    void OnCardDiscarded(const CardDiscardedEvent& discard) override {
        if (!IsParked() || IsOwnTurn()) return;
        const auto* weapon = As<Weapon>(discard.card);
        if (IsOwn(weapon) && weapon->weaponType == WeaponType::Shield) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!CanEnterPlay(ThisCard())) return;
        // Otherwise casting it from the delay zone would only resolve this ability again.
        isDelayedAbility = false;
        Player& player = OwnPlayer();
        player.CastCard(ThisCard(), nullptr, /*pay=*/true);
        player.EquipWeapon(player.CreateCardFromTemplate(*weaponTemplate));
    }

    Weapon* weaponTemplate = nullptr;
};

/// While parked, answers the next hit on your hero: takes the enemy's armour, heals the damage
/// and deals it back.
class ArmorReversal2 : public Damage {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsParked() || !IsOwnHero(hit.defenderCard)) return;
        damageType = hit.damageType;
        damageAmount = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (damageAmount > 0) Reverse();
        OwnPlayer().DiscardCard(ThisCard());
    }

    void Reverse() {
        if (const int armour = EnemyHero().GetCurrentArmor(); armour > 0) {
            GainArmor(armour);
            EnemyHero().RemoveArmor(&ThisCard(), armour);
        }
        RestoreLife(&OwnHero(), damageAmount);
        Hit(&EnemyHero());
    }
};

/// Your hero bears a status effect for as long as this spell is parked.
class MysticalShield1 : public SpellWithDelayedAbilityOnly {
    void Describe(Fields& fields) override {
        SpellWithDelayedAbilityOnly::Describe(fields);
        fields.Required("cardEffectToApply", cardEffectToApply);
    }

    void OtherStartItems() override {
        Listen<&MysticalShield1::OnPutIntoDelay>();
        Listen<&MysticalShield1::OnRemovedFromDelay>();
    }

    void OnPutIntoDelay(const CardPutIntoDelayZoneEvent& parking) {
        if (IsThisCard(parking.card)) Queue();
    }

    void OnRemovedFromDelay(const CardRemovedFromDelayZoneEvent& leaving) {
        if (IsThisCard(leaving.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hero& hero = OwnHero();
        if (!IsParked()) {
            TakeBackEffects(hero, *this);
        } else if (hero.GetEffectsFromCard(ThisCard()).empty()) {
            hero.ApplyCardEffect(*cardEffectToApply, this);
        }
    }

    CardEffect* cardEffectToApply = nullptr;
};

/// While parked, gives your hero as much armour as the next hit on it dealt.
class MysticalShield2 : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsParked() || !IsOwnHero(hit.defenderCard)) return;
        armorAmount = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorAmount);
        if (IsParked()) OwnPlayer().DiscardCard(ThisCard());
    }

    int armorAmount = 0;
};

/// Parked through an enemy turn in which your hero goes unharmed, it fills your board.
class NobleLord1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("creatureToSummon", creatureToSummon);
    }

    void OtherStartItems() override { Listen<&NobleLord1::OnDamage>(); }

    void OnDamage(const CharacterDamagedEvent& hit) {
        if (hit.amount > 0 && IsOwnHero(hit.defenderCard) && !IsOwnTurn()) {
            damageTakenPreviousOpponentsTurn += hit.amount;
        }
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (!IsOwn(turn.currentPlayer)) {
            damageTakenPreviousOpponentsTurn = 0;
        } else if (IsParked()) {
            Queue();
        }
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& player = OwnPlayer();
        if (damageTakenPreviousOpponentsTurn == 0) {
            SummonTokens(player, *creatureToSummon, BoardRoom(player));
        }
        player.DiscardCard(ThisCard());
    }

    bool CanTargetCard(const Card&) const override { return false; }

    Creature* creatureToSummon = nullptr;
    int damageTakenPreviousOpponentsTurn = 0;
};

/// This card returns from the discard pile to an empty delay zone, for nothing.
class ReturningKnives1 : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& player = OwnPlayer();
        if (player.delayedCard || !Remove(player.cardsInDiscardPile, &ThisCard())) return;
        ThisCard().SetModifiedManaCost(0);
        player.PutCardIntoDelayZone(ThisCard());
    }
};

/// When this creature arrives you get a spell, and a second one if it came from the delay zone.
class ShieldMaiden1 : public DelayedZoneAffectedAbility {
    void Describe(Fields& fields) override {
        DelayedZoneAffectedAbility::Describe(fields);
        ReadHandCard(fields, "spellTemplate1", spellTemplate1);
        ReadHandCard(fields, "spellTemplate2", spellTemplate2);
    }

    void AbilityFunction(const AbilityAffectedCardEvent& event, Card&) override {
        CreateInHand(OwnPlayer(), *spellTemplate1);
        if (event.castFromDelayedZone) CreateInHand(OwnPlayer(), *spellTemplate2);
    }

    Card* spellTemplate1 = nullptr;
    Card* spellTemplate2 = nullptr;
};

/// While inscribed, draws a card for each mana that you leave unspent, up to a limit.
class Concentration1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("maxCardsToDraw", maxCardsToDraw);
    }

    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsInscribed() && OwnPlayer().GetResourcesThisTurn() > 0) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DrawCardsFor(OwnPlayer(), std::min(maxCardsToDraw, OwnPlayer().GetResourcesThisTurn()));
    }

    int maxCardsToDraw = 0;
};

}  // namespace

void AddParkedCardClasses(RuleClasses& classes) {
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    auto& abilities = classes.abilities;
    AddCreatureScript<AmbushWarden1>(classes, "AmbushWarden1")
        .FiredBy(TriggerType::CardDiscardedEvent);
    abilities.Add<ArmorReversal2>("ArmorReversal2").FiredBy(kHit);
    abilities.Add<MysticalShield1>("MysticalShield1").SelfDriven().On(CardType::Spell);
    abilities.Add<MysticalShield2>("MysticalShield2").FiredBy(kHit);
    abilities.Add<NobleLord1>("NobleLord1").FiredBy(TriggerType::TurnStartedEvent);
    abilities.Add<ReturningKnives1>("ReturningKnives1");
    AddCreatureScript<ShieldMaiden1>(classes, "ShieldMaiden1")
        .FiredBy(TriggerType::CreatureSummonedEvent);
    AddSigilScript<Concentration1>(classes, "Concentration1").FiredBy(TriggerType::TurnEndedEvent);
}

}  // namespace tarnwick
