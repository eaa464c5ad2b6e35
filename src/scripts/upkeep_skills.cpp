/*
 * Passive skills that wait for a heal, the start of a turn or a change in a hand. An event handler
 * decides whether the event matters and queues the skill; the effect itself comes afterwards in
 * AbilityFunction, or in the base class's own version. What the effect still needs from the event
 * is kept in a member or passed on as the target. Most skills get their trigger when they are
 * registered at the end, while the curse skill subscribes to its events itself.
 */
#include "scripts/upkeep_skills.h"

#include "library/applying_effects.h"
#include "library/healing.h"
#include "scripts/skill_script.h"

namespace tarnwick {
namespace {

/// Either hero bears a status effect once for each cursed card in its hand. With enough of them,
/// so does each of its creatures.
class SkillCursedWeakness : public CardByCardSkill {
    // Compared with the whole count of curses: two give the hero two effects and the creatures
    // none, three give the hero and each creature three.
    static constexpr int kCursesThatReachTheBoard = 3;

    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("triggeringCards", triggeringCards);
        // Required because AbilityFunction dereferences it without a check.
        fields.Required("effectToAdd", effectToAdd);
    }

    void OtherStartItems() override {
        Listen<&SkillCursedWeakness::OnCardDrawn>();
        Listen<&SkillCursedWeakness::OnCardReturned>();
        Listen<&SkillCursedWeakness::OnRemovedFromHand>();
        Listen<&SkillCursedWeakness::OnSummoning>();
    }

    void OnCardDrawn(const CardDrawnEvent& draw) { OnHandChanged(*draw.card); }
    void OnCardReturned(const CardReturnedToHandEvent& entry) { OnHandChanged(*entry.card); }
    void OnRemovedFromHand(const CardRemovedFromHandEvent& exit) { OnHandChanged(*exit.card); }

    // Other cards leave the count as it was. The hero queued is that of the card's controller, so
    // the skill works on both sides.
    void OnHandChanged(Card& card) {
        if (IsCursed(card)) QueueFor(card.controllingPlayer->GetHero());
    }

    // A newcomer may be due its share of effects, so the whole side is worked out again; without
    // curses there is nothing to hand out.
    void OnSummoning(const CreatureSummonedEvent& summon) {
        const Player& side = *summon.creature->controllingPlayer;
        if (CursesInHand(side) > 0) QueueFor(side.GetHero());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& hero) override {
        const Player& side = *hero.controllingPlayer;
        const Targets board = AsTargets(side.cardsInPlay);
        // Everything this skill gave is taken back before the count is applied afresh. Otherwise
        // effects would pile up with each change, and creatures would keep theirs when the curses
        // fall from three to two.
        for (Card* bearer : HeroAndBoard(side)) TakeBackEffects(*bearer, *this);

        const int curses = CursesInHand(side);
        for (int i = 0; i < curses; ++i) {
            hero.ApplyCardEffect(*effectToAdd, this);
            if (curses < kCursesThatReachTheBoard) continue;
            for (Card* creature : board) creature->ApplyCardEffect(*effectToAdd, this);
        }
    }

    bool IsCursed(const Card& card) const { return IsCopyOfAny(&card, triggeringCards); }

    // Counts cards, not kinds, so two copies of one curse count twice.
    int CursesInHand(const Player& side) const {
        const auto isCursed = [this](const Card* card) { return IsCursed(*card); };
        return static_cast<int>(std::ranges::count_if(side.cardsInHand, isCursed));
    }

    std::vector<Card*> triggeringCards;
    CardEffect* effectToAdd = nullptr;
};

/// Whenever your hero is healed, even by nothing, the enemy hero gets a status effect.
class SkillEffectOnHeroHeal : public ApplyCardEffect {
    void OnCharacterHealed(const CharacterHealedEvent& heal) override {
        if (IsOwnHero(heal.targetCard)) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// Whenever your hero is healed, even by nothing, so are your creatures.
class SkillHealingWaveWhenHeroHealed : public Heal {
    void OnCharacterHealed(const CharacterHealedEvent& heal) override {
        if (IsOwnHero(heal.targetCard)) Queue();
    }

    // The hero is not among the targets, so the wave does not set itself off again.
    Targets CalculateTargets(Character*) override { return AsTargets(OwnBoard()); }
};

/// Whenever either hero is healed, the other side discards its oldest cards.
class SkillMemoryLoss : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToDiscard", cardsToDiscard, kAmountRange);
    }

    void OnCharacterHealed(const CharacterHealedEvent& heal) override {
        if (!Is<Hero>(heal.targetCard)) return;
        targetHero = heal.targetCard;
        Queue();
    }

    // Hands the healed hero on to AbilityFunction, which works out from it who must discard.
    Targets CalculateTargets(Character*) override { return {targetHero.Get()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& healed) override {
        // The side is relative to the healed hero, not to the skill's owner, so healing the enemy
        // hero costs the owner cards.
        DiscardOldest(healed.controllingPlayer->GetOpponent(), cardsToDiscard);
    }

    int cardsToDiscard = 1;
    Handle<Character> targetHero;
};

/// Both sides start each of their turns with more mana.
class SkillGainManaStartOfTurn : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("manaToGain", manaToGain, kChangeRange);
    }

    // Queues on either side's turn; AbilityFunction then picks the player whose turn it is.
    void OnTurnStarted(const TurnStartedEvent&) override { Queue(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainResources(IsOwnTurn() ? OwnPlayer() : Opponent(), manaToGain);
    }

    int manaToGain = 3;
};

/// At the start of each of your first turns, the enemy discards a random card.
class SkillOpponentDiscardsEachTurn : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToDiscard", cardsToDiscard, kAmountRange);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        // With cardsToDiscard at 2, the owner's first two turns queue it, and on the third 2 < 2
        // fails.
        if (cardsDiscarded < cardsToDiscard && IsOwn(turn.currentPlayer)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (Card* card = Chance().Pick(Opponent().cardsInHand)) Opponent().DiscardCard(*card);
        ++cardsDiscarded;
    }

    int cardsToDiscard = 0;
    /// Also counts the turns on which the enemy had nothing to discard.
    int cardsDiscarded = 0;
};

}  // namespace

void AddUpkeepSkillClasses(RuleClasses& classes) {
    constexpr auto kHeal = TriggerType::CharacterHealedEvent;
    constexpr auto kTurnStart = TriggerType::TurnStartedEvent;
    // Has no trigger here because OtherStartItems subscribes to the four events that it needs.
    AddSkill<SkillCursedWeakness>(classes, "SkillCursedWeakness").SelfDriven();
    AddSkill<SkillEffectOnHeroHeal>(classes, "SkillEffectOnHeroHeal").FiredBy(kHeal);
    AddSkill<SkillHealingWaveWhenHeroHealed>(classes, "SkillHealingWaveWhenHeroHealed")
        .FiredBy(kHeal);
    AddSkill<SkillMemoryLoss>(classes, "SkillMemoryLoss").FiredBy(kHeal);
    AddSkill<SkillGainManaStartOfTurn>(classes, "SkillGainManaStartOfTurn").FiredBy(kTurnStart);
    AddSkill<SkillOpponentDiscardsEachTurn>(classes, "SkillOpponentDiscardsEachTurn")
        .FiredBy(kTurnStart);
}

}  // namespace tarnwick
