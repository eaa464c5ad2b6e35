#include "scripts/bosses.h"

#include "engine/cards/modifiers.h"
#include "library/applying_effects.h"
#include "scripts/script_vocabulary.h"

namespace tarnwick {
namespace {

/// The creatures that count as the hydra's heads.
class HydraHeads {
public:
    void Describe(Fields& fields) {
        ReadCardList<Creature>(fields, "hydraHeadTemplates", hydraHeadTemplates);
    }

    bool Include(const Card* card) const { return IsCopyOfAny(card, hydraHeadTemplates); }

    template <class T>
    std::vector<T*> Among(const std::vector<T*>& cards) const {
        return Filtered(cards, [this](const Card* card) { return Include(card); });
    }

    /// The life of the strongest head on a side's board; 0 when none is alive.
    int HighestLife(const Player& side) const {
        int highest = 0;
        for (const Creature* head : Among(side.cardsInPlay)) {
            highest = std::max(highest, head->GetCurrentLife());
        }
        return highest;
    }

private:
    std::vector<Card*> hydraHeadTemplates;
};

/// A script of the hydra's hero, which needs to know its heads.
class HydraScript : public Ability {
protected:
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        heads.Describe(fields);
    }

    HydraHeads heads;
};

/// The power of one head, which works only while the head keeps a share of its maximum life.
template <class Base = Ability>
class HeadPower : public Base {
protected:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("lifeThreshold", lifeThreshold);
    }

    bool PassesLifeGate() const {
        const Creature* head = AsCreatureInPlay(&this->ThisCard());
        return head && HasLifeFraction(*head, lifeThreshold);
    }

private:
    float lifeThreshold = 0;
};

/// The hydra dies with its last head.
class HydraBody1 : public HydraScript {
    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        if (heads.Include(death.card) && heads.HighestLife(OwnPlayer()) == 0) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnHero().SetCurrentLife(0);
    }
};

/// Leaves a status effect on whatever this head attacks.
class HydraAcid3 : public HeadPower<ApplyCardEffect> {
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (!IsThisCard(attack.sourceCard) || !PassesLifeGate()) return;
        newTargetCard = attack.targetCard;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {newTargetCard.Get()}; }

    Handle<Character> newTargetCard;
};

/// Each attack of this head costs the enemy's weapon a use.
class HydraFireHead2 : public HeadPower<> {
    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (IsThisCard(attack.sourceCard) && PassesLifeGate()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        WearWeapon(Opponent());
    }
};

/// A head's power that fires at the end of its side's turn.
class TurnEndHeadPower : public HeadPower<> {
    void OnTurnEnded(const TurnEndedEvent&) override {
        if (IsOwnTurn() && PassesLifeGate()) Queue();
    }
};

/// Puts one of some cards, chosen at random, into the hydra's hand.
class HydraLifeThresholdCreateCardInHand : public TurnEndHeadPower {
    void Describe(Fields& fields) override {
        HeadPower::Describe(fields);
        ReadHandCards(fields, "cardTemplates", cardTemplates);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        CreateInHand(OwnPlayer(), *Chance().Pick(cardTemplates));
    }

    std::vector<Card*> cardTemplates;
};

/// Heals the head with the least life, which may be this one.
class HydraRestoreLifeToLowestHead : public TurnEndHeadPower {
    void Describe(Fields& fields) override {
        HeadPower::Describe(fields);
        fields("lifeToRestore", lifeToRestore, kAmountRange);
        heads.Describe(fields);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Creature* weakest = nullptr;
        for (Creature* creature : OwnPlayer().cardsInPlay) {
            if (!IsThisCard(creature) && !heads.Include(creature)) continue;
            if (!weakest || creature->GetCurrentLife() < weakest->GetCurrentLife()) {
                weakest = creature;
            }
        }
        RestoreLife(weakest, lifeToRestore);
    }

    int lifeToRestore = 3;
    HydraHeads heads;
};

/// Changes the cost of the hydra's spells that carry a tag.
class GCMHydraSpellCostReduction : public HeadPower<GlobalCostModification> {
    void Describe(Fields& fields) override {
        HeadPower::Describe(fields);
        fields("modifiedAmount", modifiedAmount);
        fields("cardTag", cardTag);
    }

    int ModifiedCostAmount(const Card& card, int currentCost) const override {
        const bool applies =
            Is<Spell>(&card) && card.hasTag(cardTag) && IsOwn(&card) && PassesLifeGate();
        return applies ? std::max(0, currentCost + modifiedAmount) : currentCost;
    }

    int modifiedAmount = 0;
    CardTag cardTag{};
};

/// A lethal hit costs each head some life, and the hydra rises with that of its strongest head.
class SkillHydraIndestructible1 : public HydraScript {
    void Describe(Fields& fields) override {
        HydraScript::Describe(fields);
        fields("lifeToLose", lifeToLose);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (IsOwnHero(hit.defenderCard) && OwnHero().GetCurrentLife() <= 0) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const bool inGauntlet = GC().gameMode == GameMode::Roguelike;
        const int loss = lifeToLose + (inGauntlet ? Menus().GetSeasonsCompleted() : 0);
        for (Creature* head : heads.Among(OwnBoard())) LowerLife(head, loss);
        const int highest = heads.HighestLife(OwnPlayer());
        if (highest > 0) OwnHero().SetCurrentLife(highest);
    }

    int lifeToLose = 0;
};

/// Summons every head of the discard pile again.
class SkillHydraRebirth1 : public HydraScript {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Card* head : heads.Among(OwnPlayer().cardsInDiscardPile)) {
            head->SetModifiedManaCost(0);
            head->controllingPlayer->CastCard(*head, nullptr, /*pay=*/true);
        }
    }
};

/// A random head gains attack.
class SkillHydraWildGrowth1 : public HydraScript {
    void Describe(Fields& fields) override {
        HydraScript::Describe(fields);
        fields("attackDamageToAdd", attackDamageToAdd);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Creature* head = Chance().Pick(heads.Among(OwnBoard()));
        if (head) head->AddAttack(attackDamageToAdd);
    }

    int attackDamageToAdd = 0;
};

/// Heals the troll, unless fire or acid has hurt it since the last time.
class SkillTrollRegeneration : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("amountToRestore", amountToRestore);
    }

    void OtherStartItems() override { Listen<&SkillTrollRegeneration::OnCharacterDamaged>(); }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.damageType != DamageType::Fire && hit.damageType != DamageType::Acid) return;
        if (hit.amount < 1 || !IsOwnHero(hit.defenderCard)) return;
        hasBeenDamagedByFireOrAcidThisTurn = true;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!hasBeenDamagedByFireOrAcidThisTurn) RestoreLife(&OwnHero(), amountToRestore);
        hasBeenDamagedByFireOrAcidThisTurn = false;
    }

    int amountToRestore = 0;
    bool hasBeenDamagedByFireOrAcidThisTurn = false;
};

}  // namespace

void AddBossClasses(RuleClasses& classes) {
    constexpr auto kAttack = TriggerType::BeforeCharacterAttacks;
    constexpr auto kTurnEnd = TriggerType::TurnEndedEvent;
    classes.abilities.Add<HydraBody1>("HydraBody1")
        .FiredBy(TriggerType::CardDestroyedEvent)
        .On(CardType::Hero);
    AddCreatureScript<HydraAcid3>(classes, "HydraAcid3").FiredBy(kAttack);
    AddCreatureScript<HydraFireHead2>(classes, "HydraFireHead2").FiredBy(kAttack);
    AddCreatureScript<HydraLifeThresholdCreateCardInHand>(classes,
                                                          "HydraLifeThresholdCreateCardInHand")
        .FiredBy(kTurnEnd);
    AddCreatureScript<HydraRestoreLifeToLowestHead>(classes, "HydraRestoreLifeToLowestHead")
        .FiredBy(kTurnEnd);
    classes.effects.Add<GCMHydraSpellCostReduction>("GCMHydraSpellCostReduction");

    AddSkill<SkillHydraIndestructible1>(classes, "SkillHydraIndestructible1")
        .FiredBy(TriggerType::CharacterDamagedEvent);
    AddSkill<SkillHydraRebirth1>(classes, "SkillHydraRebirth1");
    AddSkill<SkillHydraWildGrowth1>(classes, "SkillHydraWildGrowth1");
    AddSkill<SkillTrollRegeneration>(classes, "SkillTrollRegeneration")
        .FiredBy(TriggerType::TurnStartedEvent, TriggerType::TurnEndedEvent,
                 TriggerType::GameStartedEvent)
        .DamageTypes(DamageType::Fire, DamageType::Acid);
}

}  // namespace tarnwick
