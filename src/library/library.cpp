/*
 * Gathers the library's separate families behind one call. Each family has a header that declares
 * its own registration function, and all of them fill the same `RuleClasses` object, which the
 * caller owns.
 */
#include "library/library.h"

#include "library/applying_effects.h"
#include "library/area_damage.h"
#include "library/armour.h"
#include "library/attack_modifiers.h"
#include "library/attacks_and_growth.h"
#include "library/card_draw.h"
#include "library/card_movement.h"
#include "library/cleansing.h"
#include "library/combined_damage.h"
#include "library/costs.h"
#include "library/damage.h"
#include "library/damage_modifiers.h"
#include "library/damage_reactions.h"
#include "library/delay_zone.h"
#include "library/destroying.h"
#include "library/equipping.h"
#include "library/healing.h"
#include "library/reactive_effects.h"
#include "library/refills.h"
#include "library/restricted_damage.h"
#include "library/scaled_damage.h"
#include "library/summoning.h"

namespace tarnwick {

// Adding a family takes two edits here, its include and its call: without the call, its classes
// are not added by this function. The calls run one after another on the same object, in an order
// that differs from that of the includes.
void AddLibraryClasses(RuleClasses& classes) {
    AddArmourClasses(classes);
    AddAttackModifierClasses(classes);
    AddCardDrawClasses(classes);
    AddCardMovementClasses(classes);
    AddCleansingClasses(classes);
    AddCostClasses(classes);
    AddDamageClasses(classes);
    AddDamageModifierClasses(classes);
    AddDelayZoneClasses(classes);
    AddRestrictedDamageClasses(classes);
    AddAreaDamageClasses(classes);
    AddScaledDamageClasses(classes);
    AddCombinedDamageClasses(classes);
    AddDestroyingClasses(classes);
    AddDamageReactionClasses(classes);
    AddAttackAndGrowthClasses(classes);
    AddRefillClasses(classes);
    AddEffectApplyingClasses(classes);
    AddEquippingClasses(classes);
    AddHealingClasses(classes);
    AddReactiveEffectClasses(classes);
    AddSummoningClasses(classes);
}

}  // namespace tarnwick
