#include "library/library.h"

#include "library/applying_effects.h"
#include "library/card_draw.h"
#include "library/card_movement.h"
#include "library/costs.h"
#include "library/damage.h"
#include "library/delay_zone.h"
#include "library/equipping.h"
#include "library/healing.h"
#include "library/summoning.h"

namespace tarnwick {

void AddLibraryClasses(RuleClasses& classes) {
    AddCardDrawClasses(classes);
    AddCardMovementClasses(classes);
    AddCostClasses(classes);
    AddDamageClasses(classes);
    AddDelayZoneClasses(classes);
    AddEffectApplyingClasses(classes);
    AddEquippingClasses(classes);
    AddHealingClasses(classes);
    AddSummoningClasses(classes);
}

}  // namespace tarnwick
