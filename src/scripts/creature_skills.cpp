#include "scripts/creature_skills.h"

#include "library/applying_effects.h"
#include "library/damage.h"
#include "scripts/skill_script.h"

namespace tarnwick {
namespace {

/// Every creature, on either side, arrives with some status effects.
class SkillApplyCardEffectsToNewSummons : public CardByCardSkill {
protected:
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("cardEffects", cardEffects);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        for (const CardEffect* effect : cardEffects) target.ApplyCardEffect(*effect, this);
    }

private:
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (Qualifies(*summon.creature)) QueueFor(*summon.creature);
    }

    virtual bool Qualifies(const Creature&) const { return true; }

    std::vector<CardEffect*> cardEffects;
};

/// The same, for the creatures of one race or for all the others, if they are still in play.
class SkillApplyCardEffectsToNewSummonsForRace : public SkillApplyCardEffectsToNewSummons {
    void Describe(Fields& fields) override {
        SkillApplyCardEffectsToNewSummons::Describe(fields);
        fields("raceToMatch", raceToMatch);
        fields("notMatchingRace", notMatchingRace);
    }

    bool Qualifies(const Creature& creature) const override {
        return creature.HasRace(raceToMatch) != notMatchingRace;
    }

    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        SkillApplyCardEffectsToNewSummons::AbilityFunction(event, target);
    }

    Race raceToMatch{};
    bool notMatchingRace = false;
};

/// The creature that you summoned last gains attack and life.
class SkillSummoningPower : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("amountToAdd", amountToAdd);
        fields("amountOfLifeToAdd", amountOfLifeToAdd);
    }

    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (!IsOwn(summon.playerWhoSummoned)) return;
        creatureTargeted = summon.creature;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Strengthen(creatureTargeted.Get(), amountToAdd, amountOfLifeToAdd);
    }

    int amountToAdd = 0;
    int amountOfLifeToAdd = 0;
    Handle<Creature> creatureTargeted;
};

/// A creature that you summon, unless from the delay zone, gives your hero armour.
class SkillSummoningArmor : public ArmorScript {
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (!summon.castFromDelayedZone && IsOwn(summon.playerWhoSummoned)) Queue();
    }
};

/// Each creature that arrives, on either side, hurts the enemy hero.
class SkillPassiveDamageOnSummonCreated : public Damage {
    void OnCreatureSummoned(const CreatureSummonedEvent&) override { Queue(); }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// Each creature that arrives, on either side, costs the enemy the top cards of its deck.
class SkillMillCardsFromEnemyDeckOnSummon : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToMill", cardsToMill, kAmountRange);
    }

    void OnCreatureSummoned(const CreatureSummonedEvent&) override { Queue(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < cardsToMill; ++i) Opponent().DiscardACardFromDeck();
    }

    int cardsToMill = 0;
};

/// The damage that your creatures deal, counter-attacks aside, gives your hero as much armour.
class SkillReinforcement : public ArmorScript {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.isCounterAttack || !Contains(OwnPlayer().cardsInPlay, hit.attackerCard)) return;
        armorToAdd = hit.amount;
        Queue();
    }
};

/// When one of your Ninja creatures attacks, your hero gets a status effect.
class SkillTaijutsu1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("effectTemplate", effectTemplate);
    }

    void OnCharacterAttacks(const CharacterAttacksEvent& attack) override {
        if (IsOwn(attack.sourceCard) && IsNinjaCreature(attack.sourceCard)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnHero().ApplyCardEffect(*effectTemplate, this);
    }

    CardEffect* effectTemplate = nullptr;
};

/// This skill gains uses when a creature of the right race dies, on either side.
class SkillGainUsesWhenSummonDestroyed : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("usesToGain", usesToGain);
        fields("racesToInclude", racesToInclude);
        fields("racesToExclude", racesToExclude);
    }

    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        const Creature* creature = As<Creature>(death.card);
        if (!creature) return;
        const auto isOf = [&](Race race) { return creature->HasRace(race); };
        const bool included = racesToInclude.empty() || std::ranges::any_of(racesToInclude, isOf);
        if (included && std::ranges::none_of(racesToExclude, isOf)) Queue();
    }

    // Uses without limit are a negative number, which must not be counted up to 0.
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Skill* skill = As<Skill>(&ThisCard());
        if (!skill || skill->GetUsesRemaining() < 0) return;
        skill->SetUsesRemaining(skill->GetUsesRemaining() + usesToGain);
    }

    int usesToGain = 1;
    /// Empty for every race.
    std::vector<Race> racesToInclude;
    std::vector<Race> racesToExclude;
};

/// Each creature that dies, on either side, heals your hero.
class SkillPassiveHealOnSummonDestroyed : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageRecovered", damageRecovered);
    }

    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        if (Is<Creature>(death.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        RestoreLife(&OwnHero(), damageRecovered);
    }

    int damageRecovered = 0;
};

/// Your Ninja creatures may return to your hand when they die.
class SkillSubstitution2 : public CardByCardSkill {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("chanceToReturn", chanceToReturn);
    }

    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        if (!IsOwn(death.card) || !IsNinjaCreature(death.card)) return;
        if (Chance().Range(0.0F, 1.0F) <= chanceToReturn) QueueFor(*death.card);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& ninja) override {
        if (Contains(OwnPlayer().cardsInDiscardPile, &ninja)) OwnPlayer().ReturnCardToHand(ninja);
    }

    float chanceToReturn = 0.5F;
};

/// Each enemy card that is destroyed summons creatures for you, even onto a full board.
class SkillSummonCreatureWhenEnemySummonDestroyed : public SpawningSkill {
    void OnCardDestroyed(const CardDestroyedEvent& death) override {
        if (IsEnemy(death.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        SummonCopies(OwnPlayer(), *creatureToSummon, copiesToSummon);
    }
};

/// Summons tokens while you have few creatures.
class SkillPassiveMaxSummonsSpawnCreature : public SpawningSkill {
    void Describe(Fields& fields) override {
        SpawningSkill::Describe(fields);
        fields("maxSummonsToTrigger", maxSummonsToTrigger);
    }

    Targets CalculateTargets(Character*) override {
        if (Count(OwnPlayer().cardsInPlay) > maxSummonsToTrigger) return {};
        return {&OwnHero()};
    }

    int maxSummonsToTrigger = 0;
};

/// If you start your turn with a snake on your board, the enemy hero gets a status effect.
class SkillFrozenSolid1 : public ApplyCardEffect {
    void Describe(Fields& fields) override {
        ApplyCardEffect::Describe(fields);
        fields("snakeCardTemplates", snakeCardTemplates);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        const auto isSnake = [this](const Creature* creature) {
            return IsCopyOfAny(creature, snakeCardTemplates);
        };
        if (IsOwn(turn.currentPlayer) && FirstWhere(OwnPlayer().cardsInPlay, isSnake)) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }

    std::vector<Card*> snakeCardTemplates;
};

/// Changes the cost of each creature that enters your hand.
class SkillSummoningEase : public CardByCardSkill {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("costModification", costModification);
    }

    void OtherStartItems() override {
        Listen<&SkillSummoningEase::OnCardDrawn>();
        Listen<&SkillSummoningEase::OnCardReturned>();
    }

    void OnCardDrawn(const CardDrawnEvent& draw) { OnEnteredHand(draw.playerWhoDrew, draw.card); }
    void OnCardReturned(const CardReturnedToHandEvent& entry) {
        OnEnteredHand(entry.playerWhoDrew, entry.card);
    }

    void OnEnteredHand(const Player* side, Card* card) {
        if (IsOwn(side) && Is<Creature>(card)) QueueFor(*card);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& creature) override {
        if (!Contains(OwnPlayer().cardsInHand, &creature)) return;
        ChangeStoredCost(creature, costModification);
    }

    int costModification = 0;
};

/// Gives each of your creatures that carries a tag 1 more life, and then a status effect.
class BoardGrowthSkill : public ApplyCardEffectToAllFriendlySummons {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        RaiseLifeByHealing(&target, 1, ThisCard());
        if (cardEffect) Apply(target);
    }
};

/// Your creatures grow whenever your hero regains life.
class SkillOnHeroHealSummonGainsAttackAndLife : public BoardGrowthSkill {
    void OnCharacterHealed(const CharacterHealedEvent& heal) override {
        if (heal.amount > 0 && IsOwnHero(heal.targetCard)) Queue();
    }
};

/// Your creatures grow whenever your hero takes damage. It needs no status effect.
class SkillOnHeroTakeDamageSummonGainsAttackAndLife : public BoardGrowthSkill {
    // Its effect may be left out, so the parent's fields, which require one, are not its own.
    void Describe(Fields& fields) override {
        Ability::Describe(fields);  // NOLINT(bugprone-parent-virtual-call)
        fields("cardEffect", cardEffect);
        fields("tagToMatch", tagToMatch);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount > 0 && IsOwnHero(hit.defenderCard)) Queue();
    }
};

}  // namespace

void AddCreatureSkillClasses(RuleClasses& classes) {
    constexpr auto kSummon = TriggerType::CreatureSummonedEvent;
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    constexpr auto kDeath = TriggerType::CardDestroyedEvent;
    AddSkill<SkillApplyCardEffectsToNewSummons>(classes, "SkillApplyCardEffectsToNewSummons")
        .FiredBy(kSummon);
    AddSkill<SkillApplyCardEffectsToNewSummonsForRace>(classes,
                                                       "SkillApplyCardEffectsToNewSummonsForRace")
        .FiredBy(kSummon);
    AddSkill<SkillSummoningPower>(classes, "SkillSummoningPower").FiredBy(kSummon);
    AddSkill<SkillSummoningArmor>(classes, "SkillSummoningArmor").FiredBy(kSummon);
    AddSkill<SkillPassiveDamageOnSummonCreated>(classes, "SkillPassiveDamageOnSummonCreated")
        .FiredBy(kSummon);
    AddSkill<SkillMillCardsFromEnemyDeckOnSummon>(classes, "SkillMillCardsFromEnemyDeckOnSummon")
        .FiredBy(kSummon);
    AddSkill<SkillReinforcement>(classes, "SkillReinforcement").FiredBy(kHit);
    AddSkill<SkillTaijutsu1>(classes, "SkillTaijutsu1")
        .FiredBy(TriggerType::BeforeCharacterAttacks);
    AddSkill<SkillGainUsesWhenSummonDestroyed>(classes, "SkillGainUsesWhenSummonDestroyed")
        .FiredBy(kDeath);
    AddSkill<SkillPassiveHealOnSummonDestroyed>(classes, "SkillPassiveHealOnSummonDestroyed")
        .FiredBy(kDeath);
    AddSkill<SkillSubstitution2>(classes, "SkillSubstitution2").FiredBy(kDeath);
    AddSkill<SkillSummonCreatureWhenEnemySummonDestroyed>(
        classes, "SkillSummonCreatureWhenEnemySummonDestroyed")
        .FiredBy(kDeath);
    AddSkill<SkillPassiveMaxSummonsSpawnCreature>(classes, "SkillPassiveMaxSummonsSpawnCreature")
        .FiredBy(TriggerType::TurnStartedEvent, TriggerType::TurnEndedEvent,
                 TriggerType::GameStartedEvent, TriggerType::None);
    AddSkill<SkillFrozenSolid1>(classes, "SkillFrozenSolid1")
        .FiredBy(TriggerType::TurnStartedEvent);
    AddSkill<SkillSummoningEase>(classes, "SkillSummoningEase").SelfDriven();
    AddSkill<SkillOnHeroHealSummonGainsAttackAndLife>(classes,
                                                      "SkillOnHeroHealSummonGainsAttackAndLife")
        .FiredBy(TriggerType::CharacterHealedEvent);
    AddSkill<SkillOnHeroTakeDamageSummonGainsAttackAndLife>(
        classes, "SkillOnHeroTakeDamageSummonGainsAttackAndLife")
        .FiredBy(kHit);
}

}  // namespace tarnwick
