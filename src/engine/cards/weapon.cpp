/*
 * Keeps a weapon's current attack and durability apart from the authored values, and replaces the
 * weapon when its last use is spent.
 */
#include "engine/cards/weapon.h"

#include <fmt/core.h>

#include "engine/battle/player.h"
#include "engine/cards/number_ranges.h"
#include "engine/core/screen_services.h"
#include "platform/content/fields.h"

namespace tarnwick {

void Weapon::Describe(Fields& fields) {
    Card::Describe(fields);
    fields("isRanged", isRanged);
    fields("attack", initialAttack, kAttackRange);
    fields("durability", initialDurability, kDurabilityRange);
    fields("damageType", damageType);
    fields("weaponType", weaponType);
}

void Weapon::InitialiseStats() {
    Card::InitialiseStats();
    _currentAttack = initialAttack;
    _currentDurability = initialDurability;
}

std::string Weapon::GetCardDescription() const {
    return fmt::format("{} {}\n{}", Menus().GetLocalizedString(isRanged ? "Ranged" : "Melee"),
                       Menus().GetLocalizedString(NameOf(damageType)), Card::GetCardDescription());
}

bool Weapon::IsEquipped() const {
    return controllingPlayer && controllingPlayer->currentWeapon == this;
}

void Weapon::SetCurrentAttack(int newAttack) {
    _currentAttack = newAttack;
    PublishStatusChanged();
    // The hero's status is published too, because its attack comes from the weapon. A controlling
    // player must be set by now.
    controllingPlayer->GetHero().PublishStatusChanged();
}

void Weapon::SetCurrentDurability(int newDurability) {
    _currentDurability = newDurability;
    PublishStatusChanged();
}

void Weapon::ReduceDuration(bool /*isCountering*/) {
    // Lowered before the test: 1 becomes 0 and breaks, while 0 becomes -1 and counts on downwards
    // without breaking.
    if (--_currentDurability != 0) return PublishStatusChanged();
    Player& player = *controllingPlayer;
    player.DiscardCard(*this);
    // The worn weapon is discarded before the spare is cast, and the spare is still paid for.
    if (Weapon* spare = As<Weapon>(player.delayedCard.Get())) {
        player.CastCard(*spare, nullptr, /*pay=*/true);
    }
    // Published last, after the discard and the cast of any spare.
    Publish(WeaponExpiredEvent{.card = this});
}

void CounterNoUses::ReduceDuration(bool isCountering) {
    // A counter-attack skips the base method altogether, so nothing is published either.
    if (!isCountering) Weapon::ReduceDuration(isCountering);
}

}  // namespace tarnwick
