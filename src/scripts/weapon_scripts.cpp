#include "scripts/weapon_scripts.h"

#include "library/damage.h"
#include "scripts/script_vocabulary.h"

namespace tarnwick {
namespace {

/// A script on a weapon, which may have broken by the time that the script resolves.
template <class Base = Ability>
class WeaponScript : public Base {
protected:
    Weapon& ThisWeapon() const { return static_cast<Weapon&>(this->ThisCard()); }

    /// Whether your hero dealt the hit while wielding this weapon.
    bool IsOwnBlow(const CharacterDamagedEvent& hit) const {
        return this->IsEquipped() && this->IsOwnHero(hit.attackerCard);
    }

    bool IsOwnAttack(const CharacterAttacksEvent& attack) const {
        return this->IsEquipped() && this->IsOwnHero(attack.sourceCard);
    }

    Card* RandomEnemy() const { return this->Chance().Pick(BoardAndHero(this->Opponent())); }
};

/// Acts whenever an enemy creature dies.
class EnemyDeathScript : public WeaponScript<> {
    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        if (Is<Creature>(death.card) && IsEquipped() && !IsOwn(death.card)) Queue();
    }
};

/// Whenever an enemy creature dies, you draw.
class AldinsHammer1 : public EnemyDeathScript {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToDraw", cardsToDraw, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DrawCardsFor(OwnPlayer(), cardsToDraw);
    }

    int cardsToDraw = 0;
};

/// Whenever an enemy creature dies, this weapon gains uses.
class DragonsTooth1 : public EnemyDeathScript {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("durationToGain", durationToGain);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (IsEquipped()) AddDurability(&ThisWeapon(), durationToGain);
    }

    int durationToGain = 2;
};

/// When your hero's attack wounds a creature, the creatures beside it are hit too.
class CleavingAxe1 : public WeaponScript<Damage> {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || hit.isCounterAttack || Is<Hero>(hit.defenderCard)) return;
        if (!IsOwnBlow(hit)) return;
        defender = hit.defenderCard;
        defenderIndex = IndexOf(defender->controllingPlayer->cardsInPlay, hit.defenderCard);
        Queue();
    }

    Targets CalculateTargets(Character*) override {
        if (!defender) return {};
        const Player& side = *defender->controllingPlayer;
        // When the defender has died, its right neighbour has moved into its place.
        const bool stands = defender == CreatureAt(side, defenderIndex);
        return {CreatureAt(side, defenderIndex - 1),
                CreatureAt(side, stands ? defenderIndex + 1 : defenderIndex)};
    }

    Handle<Card> defender;
    int defenderIndex = 0;
};

/// When your hero's attack leaves the enemy hero without armour, the enemy gets a curse in hand.
class ClubOfCursing1 : public WeaponScript<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        ReadHandCards(fields, "curseCardTemplates", curseCardTemplates);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.isCounterAttack || !IsOwnBlow(hit) || hit.defenderCard != &EnemyHero()) return;
        if (EnemyHero().GetCurrentArmor() <= 0) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        CreateInHand(Opponent(), *Chance().Pick(curseCardTemplates));
    }

    std::vector<Card*> curseCardTemplates;
};

/// When your hero's blow in your turn leaves its victim weak enough, a second hit finishes it.
class DaggerHeartSeeker1 : public WeaponScript<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageAmount", damageAmount, kAmountRange);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsOwnBlow(hit) || !IsOwnTurn()) return;
        if (hit.defenderCard->GetCurrentLife() > damageAmount) return;
        lastHitCharacter = hit.defenderCard;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {lastHitCharacter.Get()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, damageAmount, ThisWeapon().damageType);
    }

    int damageAmount = 3;
    Handle<Character> lastHitCharacter;
};

/// Whenever your hero kills a creature with it, this weapon gains a use.
class ExecutionerWeapon1 : public WeaponScript<> {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || Is<Hero>(hit.defenderCard) || !IsOwnBlow(hit)) return;
        if (hit.defenderCard->GetCurrentLife() <= 0) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (IsEquipped()) AddDurability(&ThisWeapon(), 1);
    }
};

/// Whenever an enemy takes Fire damage, you draw a card.
class FlameReaper1 : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || hit.damageType != DamageType::Fire) return;
        if (IsEquipped() && IsEnemy(hit.defenderCard)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnPlayer().DrawACard();
    }
};

/// Whenever the enemy hero takes damage, the enemy discards the oldest card in hand.
class ReapersBlade1 : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount >= 1 && IsEquipped() && hit.defenderCard == &EnemyHero()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DiscardOldest(Opponent(), 1);
    }
};

/// Whenever a character wounds your hero in the enemy's turn, this weapon gains a use.
class ReclaimerCrossbow1 : public WeaponScript<> {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !Is<Character>(hit.attackerCard) || !IsEquipped()) return;
        if (!IsOwnTurn() && IsOwnHero(hit.defenderCard)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddDurability(&ThisWeapon(), 1);
    }
};

/// When your hero wounds a creature in your turn, the other enemy creatures take as much.
class RepeaterCrossbow1 : public WeaponScript<> {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !Is<Creature>(hit.defenderCard)) return;
        if (!IsOwnBlow(hit) || !IsOwnTurn()) return;
        defender = hit.defenderCard;
        damageAmount = hit.amount;
        Queue();
    }

    Targets CalculateTargets(Character*) override {
        Targets others = AsTargets(EnemyBoard());
        Remove(others, defender.Get());
        return others;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, damageAmount, ThisWeapon().damageType);
    }

    Handle<Card> defender;
    int damageAmount = 0;
};

/// Whenever you summon a creature, a random enemy is hit for this weapon's attack.
class FlyingKnife1 : public WeaponScript<Damage> {
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (IsOwn(summon.playerWhoSummoned) && IsEquipped()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        damageAmount = ThisWeapon().GetCurrentAttack();
        Hit(RandomEnemy());
    }
};

/// Whenever your hero attacks, a random enemy is hit.
class ThorsHammer1 : public WeaponScript<Damage> {
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (IsOwnAttack(attack)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override { Hit(RandomEnemy()); }
};

/// Whatever your hero attacks also loses life, past armour and shields.
class UnholyMace1 : public WeaponScript<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("lifeToReduce", lifeToReduce);
    }

    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (!IsOwnAttack(attack)) return;
        newTarget = attack.targetCard;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        LowerLife(newTarget.Get(), lifeToReduce);
    }

    Handle<Character> newTarget;
    int lifeToReduce = 0;
};

/// If your hero is unarmed, equips a random weapon of one type from the Gauntlet's pool.
class SwordOfReplacement1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("replacementType", replacementType);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (OwnWeapon()) return;
        const auto fits = [this](const Weapon* card) {
            return card->weaponType == replacementType;
        };
        Weapon* choice =
            Chance().Pick(Filtered(AllOf<Weapon>(Menus().GetGauntletCardPool()), fits));
        if (choice) OwnPlayer().EquipWeapon(OwnPlayer().CreateCardFromTemplate(*choice));
    }

    WeaponType replacementType{};
};

}  // namespace

void AddWeaponScriptClasses(RuleClasses& classes) {
    constexpr auto kDeath = TriggerType::CardDestroyedEvent;
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    constexpr auto kAttack = TriggerType::BeforeCharacterAttacks;
    AddWeaponScript<AldinsHammer1>(classes, "AldinsHammer1").FiredBy(kDeath);
    AddWeaponScript<DragonsTooth1>(classes, "DragonsTooth1").FiredBy(kDeath);
    AddWeaponScript<CleavingAxe1>(classes, "CleavingAxe1").FiredBy(kHit);
    AddWeaponScript<ClubOfCursing1>(classes, "ClubOfCursing1").FiredBy(kHit);
    AddWeaponScript<DaggerHeartSeeker1>(classes, "DaggerHeartSeeker1").FiredBy(kHit);
    AddWeaponScript<ExecutionerWeapon1>(classes, "ExecutionerWeapon1").FiredBy(kHit);
    AddWeaponScript<FlameReaper1>(classes, "FlameReaper1")
        .FiredBy(kHit)
        .DamageTypes(DamageType::Fire);
    AddWeaponScript<ReapersBlade1>(classes, "ReapersBlade1").FiredBy(kHit);
    AddWeaponScript<ReclaimerCrossbow1>(classes, "ReclaimerCrossbow1").FiredBy(kHit);
    AddWeaponScript<RepeaterCrossbow1>(classes, "RepeaterCrossbow1").FiredBy(kHit);
    AddWeaponScript<FlyingKnife1>(classes, "FlyingKnife1")
        .FiredBy(TriggerType::CreatureSummonedEvent);
    AddWeaponScript<ThorsHammer1>(classes, "ThorsHammer1").FiredBy(kAttack);
    AddWeaponScript<UnholyMace1>(classes, "UnholyMace1").FiredBy(kAttack);
    AddWeaponScript<SwordOfReplacement1>(classes, "SwordOfReplacement1");
}

}  // namespace tarnwick
