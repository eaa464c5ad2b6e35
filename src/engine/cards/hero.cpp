/*
 * Replaces the shared combat rules where a hero differs. Attack, blow type and range come from the
 * weapon that the controlling player holds, so a hero without one cannot strike. Armour takes hits
 * before life does: SufferHit runs inside TakeDamageFrom, after the modifiers and before any death
 * check. Class levels are read into a list indexed by the enum's value, from which the description
 * is built.
 */
#include "engine/cards/hero.h"

#include <fmt/core.h>

#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "engine/cards/modifiers.h"
#include "engine/cards/number_ranges.h"
#include "engine/core/screen_services.h"
#include "platform/content/fields.h"

namespace tarnwick {

Hero::Hero() : Character(CardType::Hero) {
    // A fallen hero must not turn up in a discard pile, where cards could fetch it from.
    collectible = false;
}

void Hero::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("armour", initialArmour, kArmourRange);
    if (const Node* levels = fields.Raw("classLevels")) {
        // Sized for every class before any level is read, since the loop writes by enum value. A
        // class that the data leaves out has level 0.
        classLevels.resize(EnumNames<HeroClass>().size());
        for (const Node& level : levels->Members()) {
            const auto heroClass = ParseEnum<HeroClass>(level.Key());
            if (!heroClass) level.Fail("is not a hero class");
            ReadValue(level, fields.GetCatalog(), classLevels[static_cast<int>(*heroClass)]);
        }
    }
    fields.Expect(
        "collectible", [this] { return !collectible; }, "a hero is never collectible");
}

void Hero::OnCreationScript() {
    Character::OnCreationScript();
    Listen<&Hero::OnPlayerTurnReady>();
}

void Hero::InitialiseStats() {
    Character::InitialiseStats();
    _currentArmour = initialArmour;
}

// Whose turn it is changes a hero's attack, so its views draw it again.
void Hero::OnPlayerTurnReady(const PlayerTurnReadyEvent& /*turn*/) {
    PublishStatusChanged();
}

std::string Hero::GetSprite() const {
    return sprite.empty() ? Menus().GetAvatarSprite() : sprite;
}

std::string Hero::GetCardDescription() const {
    std::vector<std::string> classes;
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        const int level = GetLevelForClass(heroClass);
        if (level < 1) continue;
        classes.push_back(
            fmt::format("{} {}", Menus().GetLocalizedString(NameOf(heroClass)), level));
    }
    return fmt::format("{}\n{}\n{}", RacesText(), Join(classes, ", "), Card::GetCardDescription());
}

int Hero::GetLevelForClass(HeroClass heroClass) const {
    const int index = static_cast<int>(heroClass);
    return index < Count(classLevels) ? classLevels[index] : 0;
}

Weapon* Hero::EquippedWeapon() const {
    return controllingPlayer ? controllingPlayer->currentWeapon.Get() : nullptr;
}

int Hero::GetCurrentAttack() const {
    const Weapon* weapon = EquippedWeapon();
    // A ranged weapon counts only in its player's own turn, so such a hero has an attack of 0
    // while the opponent plays.
    if (!weapon || (weapon->isRanged && !controllingPlayer->isCurrentPlayer())) return 0;
    // The hero's own stored attack plays no part. A weapon of 3 with a bonus of +2 gives 5, while
    // without a weapon the same bonus gives nothing.
    return std::max(0, weapon->GetCurrentAttack() + AttackBonus());
}

DamageType Hero::GetBlowType() const {
    const Weapon* weapon = EquippedWeapon();
    return weapon ? weapon->damageType : attackDamageType;
}

bool Hero::FightsAtRange() const {
    const Weapon* weapon = EquippedWeapon();
    return weapon && weapon->isRanged;
}

bool Hero::CanAttackThisTurn() const {
    // The attack granted at the turn's start is not enough by itself: a hero must also hold a
    // weapon.
    return EquippedWeapon() && Character::CanAttackThisTurn();
}

bool Hero::CanBeAttackedBy(const Character& attacker) const {
    // Guard is asked for here and not in Character, so it shields the hero alone and the guarding
    // creatures can still be attacked.
    return Character::CanBeAttackedBy(attacker) &&
           std::ranges::none_of(controllingPlayer->cardsInPlay, &Card::HasEffect<Guard>);
}

void Hero::AddArmor(Card* card, int amount, CardEffect* cardEffect) {
    _currentArmour += amount;
    Publish(HeroArmorAddedEvent{
        .sourceCard = card, .targetCard = this, .amount = amount, .cardEffect = cardEffect});
}

void Hero::RemoveArmor(Card* card, int amount, CardEffect* cardEffect) {
    // With 3 armour, removing 5 takes 3, and the event reports 3.
    const int removed = std::min(amount, _currentArmour);
    _currentArmour -= removed;
    Publish(HeroArmorRemovedEvent{
        .sourceCard = card, .targetCard = this, .amount = removed, .cardEffect = cardEffect});
}

void Hero::SufferHit(const IncomingHit& hit, CardEffect* cardEffect) {
    // Without armour the whole hit goes to life, and no armour event is sent.
    if (_currentArmour < 1) return Character::SufferHit(hit, cardEffect);
    // Armour 3 against a hit of 5 absorbs 3 and leaves 2 for life; armour 5 against 3 keeps 2 and
    // life is unchanged. The armour event carries the absorbed part, while the damage event that
    // TakeDamageFrom sends next carries the full hit.
    const int absorbed = std::min(_currentArmour, hit.amount);
    _currentArmour -= absorbed;
    StoreLife(GetCurrentLife() - (hit.amount - absorbed));
    Publish(HeroArmorDamagedEvent{.attackerCard = hit.sourceCard,
                                  .defenderCard = this,
                                  .amount = absorbed,
                                  .cardEffect = cardEffect,
                                  .damageType = hit.damageType});
}

}  // namespace tarnwick
