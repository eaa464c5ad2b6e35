/*
 * Carries out skills that summon creatures, destroy one, or move cards from the discard pile into
 * play, hand or deck. Where a skill overrides CanTargetCard, that test limits when it may be
 * aimed, and AbilityFunction then changes the player's live card lists. Position in those lists
 * stands for age, which relies on new cards being added at the back. The two skills that raise the
 * dead share RaiseFromDiscardPile, and the token skills build on SpawningSkill.
 */
#include "scripts/summoning_skills.h"

#include "scripts/skill_script.h"

namespace tarnwick {
namespace {

/// Fills your empty board with fresh copies of the enemy's creatures, for all your mana.
class SkillDuplication : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // Leaving here costs no mana, because the mana is only cleared after the loop.
        if (!OwnPlayer().cardsInPlay.empty() || Opponent().cardsInPlay.empty()) return;
        for (const Creature* enemy : EnemyBoard()) {
            Creature* original = As<Creature>(enemy->originalTemplate.Get());
            // An enemy without a creature as its template is skipped, but the mana is still spent.
            if (original) SummonTokens(OwnPlayer(), *original, 1);
        }
        OwnPlayer().SetResourcesThisTurn(0);
    }
};

/// Destroys the enemy creature that has stood longest.
class SkillDestroyOldestEnemySummon : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& enemy = Opponent();
        if (!enemy.cardsInPlay.empty()) enemy.DestroyCard(*enemy.cardsInPlay.front());
    }
};

/// Summons tokens.
class SkillSpawnCreature : public SpawningSkill {
    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }
    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }
};

/// Summons tokens, paid for with armour.
class SkillSpawnCreatureMinusArmor : public SkillSpawnCreature {
    void Describe(Fields& fields) override {
        SkillSpawnCreature::Describe(fields);
        fields("armorToRemove", armorToRemove);
    }

    bool CanTargetCard(const Card& card) const override {
        // The bound is inclusive: with armorToRemove at 3, a hero with 3 armour may pay and one
        // with 2 may not.
        return IsOwnHero(&card) && OwnHero().GetCurrentArmor() >= armorToRemove;
    }

    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override {
        // The full price is taken first, even if the board then has room for fewer tokens than
        // copiesToSummon.
        OwnHero().RemoveArmor(&ThisCard(), armorToRemove);
        SkillSpawnCreature::AbilityFunction(event, target);
    }

    int armorToRemove = 0;
};

// Moves the card itself, not a copy, so it leaves the pile before it enters play and is never in
// both. The creature must come from this side's pile.
void RaiseFromDiscardPile(Player& side, Creature& creature) {
    Remove(side.cardsInDiscardPile, &creature);
    side.SummonCreature(creature);
}

/// Summons the creature that entered your discard pile last.
class SkillSummonCreatureFromGraveyard : public Ability {
    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && FirstWhere(OwnPlayer().cardsInDiscardPile, Is<Creature, Card>);
    }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const std::vector<Creature*> dead = AllOf<Creature>(OwnPlayer().cardsInDiscardPile);
        // Room is tested only here, not in CanTargetCard; on a full board the creature stays in
        // the pile.
        if (dead.empty() || BoardRoom(OwnPlayer()) == 0) return;
        // For a pile of creature A, a spell, then creature B, the filtered list is A, B and this
        // raises B.
        RaiseFromDiscardPile(OwnPlayer(), *dead.back());
    }
};

/// Summons a certain creature from your discard pile or, if it is not there, gives you a card.
class SkillUnearthTheCurse : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("creatureToReSummonTemplate", creatureToReSummonTemplate);
        ReadHandCard(fields, "cardToPutInHandTemplate", cardToPutInHandTemplate);
    }

    Creature* FindBuried() const {
        return As<Creature>(FirstWhere(OwnPlayer().cardsInDiscardPile, [this](const Card* card) {
            return IsCopyOf(card, creatureToReSummonTemplate);
        }));
    }

    // The AI uses the skill only for the summons, although without a buried creature it would
    // still give the card.
    Character* AIFindTarget() const override { return FindBuried() ? &OwnHero() : nullptr; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (Creature* buried = FindBuried()) {
            RaiseFromDiscardPile(OwnPlayer(), *buried);
        } else {
            CreateInHand(OwnPlayer(), *cardToPutInHandTemplate);
        }
    }

    Creature* creatureToReSummonTemplate = nullptr;
    Card* cardToPutInHandTemplate = nullptr;
};

/// Returns the Ninja creatures of your discard pile to your hand.
class SkillSubstitution1 : public Ability {
    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // Filtered yields a separate list, so returning cards cannot upset the loop over the pile.
        for (Card* ninja : Filtered(OwnPlayer().cardsInDiscardPile, IsNinjaCreature)) {
            OwnPlayer().ReturnCardToHand(*ninja);
        }
    }
};

/// While your discard pile is small, shuffles it into your deck.
class SkillLessIsMore : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("numberInDiscard", numberInDiscard);
    }

    bool CanTargetCard(const Card& card) const override {
        // A pile of exactly numberInDiscard cards still qualifies, and so does an empty one.
        return IsOwnHero(&card) && Count(OwnPlayer().cardsInDiscardPile) <= numberInDiscard;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& side = OwnPlayer();
        // Loops over a separate list of targets, since shuffling a card away changes the pile.
        for (Card* card : AsTargets(side.cardsInDiscardPile)) {
            ShuffleIntoDeck(side, *card, Chance());
        }
    }

    int numberInDiscard = 0;
};

}  // namespace

// No trigger is set for these skills, unlike the passive ones in AddSpellSkillClasses.
void AddSummoningSkillClasses(RuleClasses& classes) {
    AddSkill<SkillDuplication>(classes, "SkillDuplication");
    AddSkill<SkillDestroyOldestEnemySummon>(classes, "SkillDestroyOldestEnemySummon");
    AddSkill<SkillSpawnCreature>(classes, "SkillSpawnCreature");
    AddSkill<SkillSpawnCreatureMinusArmor>(classes, "SkillSpawnCreatureMinusArmor");
    AddSkill<SkillSummonCreatureFromGraveyard>(classes, "SkillSummonCreatureFromGraveyard");
    AddSkill<SkillUnearthTheCurse>(classes, "SkillUnearthTheCurse");
    AddSkill<SkillSubstitution1>(classes, "SkillSubstitution1");
    AddSkill<SkillLessIsMore>(classes, "SkillLessIsMore");
}

}  // namespace tarnwick
