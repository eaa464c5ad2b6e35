/*
 * Damage abilities that narrow whom they may hit: one side's hero or creatures, flyers, or
 * characters low on life. The exported base classes supply the side check, and the local classes
 * add a LifeThreshold on top of it and follow the hit with healing or a capture. The threshold is
 * consulted while a target is chosen and not again when the hit lands. Registration at the end
 * makes the exported and local classes available by name.
 */
#include "library/restricted_damage.h"

#include "engine/cards/markers.h"

namespace tarnwick {

bool DamageEnemyHero::CanTargetCard(const Card& card) const {
    // Compares addresses, so it accepts that one hero card and nothing that merely resembles it.
    return &card == &EnemyHero();
}

Character* DamageEnemyHero::AIFindTarget() const {
    return IfTargetable(EnemyHero());
}

// The target passed in is ignored, so the enemy hero is hit even when an event supplies another
// target or none.
Targets DamageEnemyHero::CalculateTargets(Character* /*target*/) {
    return {&EnemyHero()};
}

bool DamageToEnemySummon::CanTargetCard(const Card& card) const {
    return IsOnBoard(card, Opponent());
}

Character* DamageToEnemySummon::AIFindTarget() const {
    return BiggestKill(*this, damageAmount);
}

namespace {

/// The life at or below which a character may be finished off.
struct LifeThreshold {
    void Describe(Fields& fields) {
        fields("lifeRemaining", lifeRemaining);
        fields("isLifePercentage", isLifePercentage);
    }

    // The bound itself is admitted. As a flat value, 7 admits 7 life but not 8. As a percentage,
    // 25 of a maximum of 30 gives 7.5, so 7 passes and 8 fails; the sum is done in floats to keep
    // that half.
    bool Admits(const Character& character) const {
        if (!isLifePercentage) return character.GetCurrentLife() <= lifeRemaining;
        const float share = static_cast<float>(lifeRemaining) * 0.01f;
        return static_cast<float>(character.GetCurrentLife()) <=
               share * static_cast<float>(character.GetMaxLife());
    }

    int lifeRemaining = 0;
    /// `lifeRemaining` is a percentage of the maximum life.
    bool isLifePercentage = false;
};

/// Damages a flying character of either side.
class DamageToFlyingOnly : public Damage {
    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && card.HasEffect<Flying>();
    }
};

/// Damages an enemy hero whose life is low, and heals your hero.
class DamageEnemyHeroLifeThresholdAndRestoreLife : public DamageEnemyHero {
    void Describe(Fields& fields) override {
        // DamageEnemyHero has no fields of its own, so describing Damage directly skips nothing.
        Damage::Describe(fields);
        threshold.Describe(fields);
        fields("lifeToRestore", lifeToRestore, kAmountRange);
    }

    bool CanTargetCard(const Card& card) const override {
        return DamageEnemyHero::CanTargetCard(card) && threshold.Admits(EnemyHero());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target);
        // Healing follows whatever the hit achieved; it does not depend on damage dealt or on a
        // kill.
        RestoreLife(&OwnHero(), lifeToRestore);
    }

    LifeThreshold threshold;
    int lifeToRestore = 0;
};

/// Damages an enemy creature whose life is low. If that kills it, it may be taken from the game
/// and copied into your deck or hand.
class DamageEnemySummonLifeThreshold : public DamageToEnemySummon {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        threshold.Describe(fields);
        fields("moveToDeck", moveToDeck);
        fields("moveToHand", moveToHand);
    }

    bool CanTargetCard(const Card& card) const override {
        // The order matters: the board check proves that the card is a creature, so the cast can
        // be dereferenced.
        return DamageToEnemySummon::CanTargetCard(card) && threshold.Admits(*As<Creature>(&card));
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Null when the target is no creature or has left play, in which case there is neither a
        // hit nor a capture.
        Creature* victim = AsCreatureInPlay(&target);
        if (!victim) return;
        Hit(victim);
        // A kill is recognised by the victim having left play once Hit returns, so this test must
        // come after it.
        if (!victim->IsInPlay() && (moveToDeck || moveToHand)) Capture(*victim);
    }

    void Capture(Creature& victim) {
        // The victim itself leaves the game. What the captor receives is made afresh from its
        // template, so damage and other changes to the victim are not carried over.
        victim.controllingPlayer->RemoveCardFromGame(victim);
        Player& own = OwnPlayer();
        Card& original = *victim.originalTemplate;
        // The two flags are independent. With both set, two separate cards are made, one for the
        // deck and one for the hand.
        if (moveToDeck) ShuffleIntoDeck(own, own.CreateCardFromTemplate(original), Chance());
        if (moveToHand) CreateInHand(own, original);
    }

    LifeThreshold threshold;
    bool moveToDeck = false;
    bool moveToHand = false;
};

}  // namespace

void AddRestrictedDamageClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DamageEnemyHero>("DamageEnemyHero");
    abilities.Add<DamageToEnemySummon>("DamageToEnemySummon");
    abilities.Add<DamageToFlyingOnly>("DamageToFlyingOnly");
    abilities.Add<DamageEnemyHeroLifeThresholdAndRestoreLife>(
        "DamageEnemyHeroLifeThresholdAndRestoreLife");
    abilities.Add<DamageEnemySummonLifeThreshold>("DamageEnemySummonLifeThreshold")
        .FiredBy(TriggerType::None);
}

}  // namespace tarnwick
