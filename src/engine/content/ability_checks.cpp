/*
 * Refuses an ability whose class, trigger and card do not fit together. CheckAbilityOnCard
 * compares the card with the needs registered for the class, has CheckTrigger compare the trigger,
 * and then asks whether anything would set the ability off. CheckTrigger stands alone for status
 * effects, which are read without a card at hand.
 */
#include "engine/content/ability_checks.h"

#include "engine/battle/player.h"

namespace tarnwick {
namespace {

template <class Enum>
std::string Alternatives(const std::vector<Enum>& values) {
    std::vector<std::string> names;
    for (const Enum value : values) names.push_back(NameOf(value));
    return Join(names, " or ");
}

// Character and Castable are matched by class as well, so a card whose own kind is a narrower one
// still fits them.
bool IsOfKind(const Card& card, CardType kind) {
    return card.Kind() == kind || (kind == CardType::Character && Is<Character>(&card)) ||
           (kind == CardType::Castable && Is<Castable>(&card));
}

/// Whether the default handler of a trigger type can ever find its event to be about this card.
bool CanConcern(TriggerType trigger, const Card& card) {
    // Trigger types not listed here pass, so a new one that concerns some cards alone needs its
    // own case.
    switch (trigger) {
        case TriggerType::CreatureSummonedEvent: return Is<Creature>(&card);
        case TriggerType::WeaponEquippedEvent: return Is<Weapon>(&card);
        case TriggerType::SigilInscribed: return Is<Sigil>(&card);
        case TriggerType::CharacterDamagedEvent:
        case TriggerType::CharacterHealedEvent:
        case TriggerType::BeforeCharacterAttacks: return Is<Character>(&card);
        default: return true;
    }
}

/// Whether playing the card, or its running out, resolves its main ability.
bool ResolvesMainAbility(const Card& card) {
    const auto* skill = As<Skill>(&card);
    const auto* sigil = As<Sigil>(&card);
    return Is<Castable>(&card) || (skill && skill->activeAbility) ||
           (sigil && sigil->triggerOnExpiry) || card.GetDelayedAbility();
}

}  // namespace

void CheckTrigger(const Ability& ability, const ClassNeeds& needs, const Node& where) {
    // An empty list means that the class sets no limit, not that it allows nothing.
    if (needs.triggers.empty() || Contains(needs.triggers, ability.triggerType)) return;
    where.Fail("works only with the triggerType " + Alternatives(needs.triggers));
}

void CheckAbilityOnCard(const Ability& ability, const ClassNeeds& needs, const Card& card,
                        const Node& where) {
    const auto fits = [&](CardType kind) { return IsOfKind(card, kind); };
    if (!needs.cardKinds.empty() && std::ranges::none_of(needs.cardKinds, fits)) {
        where.Fail("works only on a card of the kind " + Alternatives(needs.cardKinds));
    }
    CheckTrigger(ability, needs, where);
    // Skipped for a class that lists its triggers, since it may override the default handler that
    // CanConcern judges by.
    if (needs.triggers.empty() && !CanConcern(ability.triggerType, card)) {
        where.Fail("its triggerType never concerns a card of this kind");
    }

    // Compared by address, so the ability must already be in the card's list when this runs.
    const bool isMain = &ability == &card.MainAbility();
    // One of three is enough: a trigger, a self-driven class, or being the main ability of a card
    // that resolves it.
    const bool resolves = ability.triggerType != TriggerType::None || needs.selfDriven ||
                          (isMain && ResolvesMainAbility(card));
    if (!resolves) where.Fail("would never resolve: it needs a triggerType");
    if (ability.isDelayedAbility && !isMain) where.Fail("a delayed ability must come first");
    const auto* skill = As<Skill>(&card);
    if (isMain && skill && skill->activeAbility && !ability.requiresTarget) {
        where.Fail("an active skill is used by aiming it, so it needs requiresTarget");
    }
}

}  // namespace tarnwick
