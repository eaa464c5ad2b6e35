#include "library/applying_effects.h"

namespace tarnwick {

void ApplyCardEffect::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("cardEffect", cardEffect);
}

void ApplyCardEffect::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    Apply(target);
}

void ApplyCardEffect::Apply(Card& target) {
    if (Is<Character>(&target) && !AsCharacterInPlay(&target)) return;
    target.ApplyCardEffect(*cardEffect, this);
}

Targets ApplyCardEffectToHero::CalculateTargets(Character* /*target*/) {
    return {&OwnHero()};
}

void ApplyCardEffectToAllFriendlySummons::Describe(Fields& fields) {
    ApplyCardEffect::Describe(fields);
    fields("tagToMatch", tagToMatch);
}

std::vector<Creature*> ApplyCardEffectToAllFriendlySummons::MatchingCreatures() const {
    return Filtered(OwnBoard(), [this](const Creature* creature) {
        return tagToMatch == CardTag::Any || creature->hasTag(tagToMatch);
    });
}

Targets ApplyCardEffectToAllFriendlySummons::CalculateTargets(Character* /*target*/) {
    return AsTargets(MatchingCreatures());
}

Character* ApplyCardEffectToAllFriendlySummons::AIFindTarget() const {
    return MatchingCreatures().empty() ? nullptr : &OwnHero();
}

void ApplyCardEffects::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("cardEffects", cardEffects);
}

void ApplyCardEffects::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    for (const CardEffect* effect : cardEffects) target.ApplyCardEffect(*effect, this);
}

namespace {

/// Puts a status effect on its own card.
class ApplyCardEffectToSelf : public ApplyCardEffect {
    Targets CalculateTargets(Character*) override { return {&ThisCard()}; }
};

/// Can be aimed at enemy creatures only.
class ApplyCardEffectForEnemySummonsOnly : public ApplyCardEffect {
    bool CanTargetCard(const Card& card) const override { return IsOnBoard(card, Opponent()); }
};

/// The effect lasts longer on your own characters.
class ApplyCardEffectFriendlyIncreaseDuration : public ApplyCardEffect {
    void Describe(Fields& fields) override {
        ApplyCardEffect::Describe(fields);
        fields("durationIncrease", durationIncrease);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!Is<Character>(&target)) return;
        CardEffect& applied = target.ApplyCardEffect(*cardEffect, this);
        if (IsOwn(&target)) applied.currentDuration += durationIncrease;
    }

    int durationIncrease = 1;
};

/// Answers a wound that is dealt in the attacker's turn with an effect on one of the two fighters.
class ApplyCardEffectAfterWound : public ApplyCardEffect {
    /// The character that gets the effect; null when the hit is no concern of this ability.
    virtual Character* RecipientOf(const CharacterDamagedEvent& hit) const = 0;

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        Character* recipient = RecipientOf(hit);
        if (!recipient || hit.amount < 1) return;
        if (!hit.attackerCard->controllingPlayer->isCurrentPlayer()) return;
        targetCard = recipient;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {targetCard.Get()}; }

    Handle<Card> targetCard;
};

/// Whoever your hero attacks and wounds with this weapon gets the effect.
class ApplyCardEffectOnAttackToDefenderWhenEquipped : public ApplyCardEffectAfterWound {
    Character* RecipientOf(const CharacterDamagedEvent& hit) const override {
        if (hit.isCounterAttack || !IsEquipped() || !IsOwnHero(hit.attackerCard)) return nullptr;
        return hit.defenderCard;
    }
};

/// Whoever this card wounds in your turn gets the effect.
class ApplyCardEffectOnDamageToDefender : public ApplyCardEffectAfterWound {
    Character* RecipientOf(const CharacterDamagedEvent& hit) const override {
        return IsThisCard(hit.attackerCard) ? hit.defenderCard : nullptr;
    }
};

/// A character that wounds this card in its own turn gets the effect.
class ApplyCardEffectToAttackerOnDamageToDefender : public ApplyCardEffectAfterWound {
    Character* RecipientOf(const CharacterDamagedEvent& hit) const override {
        return IsThisCard(hit.defenderCard) ? As<Character>(hit.attackerCard) : nullptr;
    }
};

/// Puts a status effect on each enemy creature.
class ApplyCardEffectToAllEnemySummons : public ApplyCardEffect {
    Targets CalculateTargets(Character*) override { return AsTargets(EnemyBoard()); }

    Character* AIFindTarget() const override {
        return Opponent().cardsInPlay.empty() ? nullptr : &OwnHero();
    }
};

/// Puts a status effect on each enemy creature, and then on the enemy hero.
class ApplyCardEffectToAllEnemySummonsAndHero : public ApplyCardEffect {
    Targets CalculateTargets(Character*) override { return BoardAndHero(Opponent()); }
};

/// The start of your turn fires it only while its card is a character in play.
class ApplyCardEffectFromPlay : public ApplyCardEffect {
    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && IsInPlay()) Queue();
    }
};

/// Puts a status effect on the enemy hero.
class ApplyCardEffectToEnemyHero : public ApplyCardEffectFromPlay {
    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// Puts a status effect on its own card, as a rule at the start of each of your turns.
class ApplyCardEffectToSelfInPlay : public ApplyCardEffectFromPlay {
    Targets CalculateTargets(Character*) override { return {&ThisCard()}; }
};

/// Puts a status effect on its own card, unless that still bears one of the class from itself.
class ApplyCardEffectToSelfInPlayOnceOnly : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("cardEffect", cardEffect);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!IsInPlay()) return;
        for (const CardEffect* effect : ThisCard().GetEffectsFromCard(ThisCard())) {
            if (effect->ClassName() == cardEffect->ClassName()) return;
        }
        ThisCard().ApplyCardEffect(*cardEffect, this);
    }

    CardEffect* cardEffect = nullptr;
};

/// Can be aimed at any character but your own hero.
class ApplyCardEffectsNotToHero : public ApplyCardEffects {
    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && !IsOwnHero(&card);
    }
};

/// Puts status effects on each of your creatures, and then on your hero.
class ApplyCardEffectsToAllFriendlySummonsAndHero : public ApplyCardEffects {
    Targets CalculateTargets(Character*) override { return BoardAndHero(OwnPlayer()); }
};

/// Puts status effects on your hero, whatever it was aimed at.
class ApplyCardEffectsToHero : public ApplyCardEffects {
    Targets CalculateTargets(Character*) override { return {&OwnHero()}; }
};

/// Puts status effects on your hero, which gains armour after each of them.
class ApplyCardEffectsToHeroAndAddArmor : public ApplyCardEffects {
    void Describe(Fields& fields) override {
        ApplyCardEffects::Describe(fields);
        fields("armorToAdd", armorToAdd, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (const CardEffect* effect : cardEffects) {
            OwnHero().ApplyCardEffect(*effect, this);
            GainArmor(armorToAdd);
        }
    }

    int armorToAdd = 0;
};

/// Puts status effects on its own card, wherever that is. Only a creature that left before its
/// arrival resolved gets none: it would keep them, and bear them twice when it arrived again.
class ApplyCardEffectsToSelf : public ApplyCardEffects {
    Targets CalculateTargets(Character*) override {
        if (triggerType == TriggerType::CreatureSummonedEvent && !IsInPlay()) return {};
        return {&ThisCard()};
    }
};

/// Your hero bears this weapon's effects from when it is equipped until it is discarded. They
/// outlast a weapon that leaves in another way, such as being destroyed.
template <class Applier>
class WeaponAura : public Applier {
    void OtherStartItems() override {
        this->template Listen<&WeaponAura::OnWeaponEquipped>();
        this->template Listen<&WeaponAura::OnCardDiscarded>();
    }

    Targets CalculateTargets(Character*) override { return {&this->OwnHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& hero) override {
        if (this->IsEquipped()) return Applier::AbilityFunction(event, hero);
        for (CardEffect* effect : hero.GetEffectsFromCard(this->ThisCard())) {
            hero.RemoveCardEffect(*effect);
        }
    }
};

using ApplyCardEffectToHeroWhenEquipped = WeaponAura<ApplyCardEffect>;
using ApplyCardEffectsToHeroWhenEquipped = WeaponAura<ApplyCardEffects>;

}  // namespace

void AddEffectApplyingClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<ApplyCardEffect>("ApplyCardEffect");
    abilities.Add<ApplyCardEffectToHero>("ApplyCardEffectToHero");
    abilities.Add<ApplyCardEffectToAllFriendlySummons>("ApplyCardEffectToAllFriendlySummons");
    abilities.Add<ApplyCardEffectToSelf>("ApplyCardEffectToSelf");
    abilities.Add<ApplyCardEffectForEnemySummonsOnly>("ApplyCardEffectForEnemySummonsOnly");
    abilities.Add<ApplyCardEffectFriendlyIncreaseDuration>(
        "ApplyCardEffectFriendlyIncreaseDuration");
    abilities
        .Add<ApplyCardEffectOnAttackToDefenderWhenEquipped>(
            "ApplyCardEffectOnAttackToDefenderWhenEquipped")
        .FiredBy(TriggerType::CharacterDamagedEvent)
        .On(CardType::Weapon);
    abilities.Add<ApplyCardEffectOnDamageToDefender>("ApplyCardEffectOnDamageToDefender")
        .FiredBy(TriggerType::CharacterDamagedEvent);
    abilities
        .Add<ApplyCardEffectToAttackerOnDamageToDefender>(
            "ApplyCardEffectToAttackerOnDamageToDefender")
        .FiredBy(TriggerType::CharacterDamagedEvent)
        .On(CardType::Character);
    abilities.Add<ApplyCardEffectToAllEnemySummons>("ApplyCardEffectToAllEnemySummons");
    abilities.Add<ApplyCardEffectToAllEnemySummonsAndHero>(
        "ApplyCardEffectToAllEnemySummonsAndHero");
    abilities.Add<ApplyCardEffectToEnemyHero>("ApplyCardEffectToEnemyHero");
    abilities.Add<ApplyCardEffectToSelfInPlay>("ApplyCardEffectToSelfInPlay");
    abilities.Add<ApplyCardEffectToSelfInPlayOnceOnly>("ApplyCardEffectToSelfInPlayOnceOnly")
        .On(CardType::Character);
    abilities.Add<ApplyCardEffectToHeroWhenEquipped>("ApplyCardEffectToHeroWhenEquipped")
        .SelfDriven()
        .FiredBy(TriggerType::None)
        .On(CardType::Weapon);
    abilities.Add<ApplyCardEffects>("ApplyCardEffects");
    abilities.Add<ApplyCardEffectsNotToHero>("ApplyCardEffectsNotToHero");
    abilities.Add<ApplyCardEffectsToAllFriendlySummonsAndHero>(
        "ApplyCardEffectsToAllFriendlySummonsAndHero");
    abilities.Add<ApplyCardEffectsToHero>("ApplyCardEffectsToHero");
    abilities.Add<ApplyCardEffectsToHeroAndAddArmor>("ApplyCardEffectsToHeroAndAddArmor");
    abilities.Add<ApplyCardEffectsToSelf>("ApplyCardEffectsToSelf");
    abilities.Add<ApplyCardEffectsToHeroWhenEquipped>("ApplyCardEffectsToHeroWhenEquipped")
        .SelfDriven()
        .FiredBy(TriggerType::None)
        .On(CardType::Weapon);
}

}  // namespace tarnwick
