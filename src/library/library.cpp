#include "library/library.h"

#include "library/applying_effects.h"
#include "library/damage.h"
#include "library/healing.h"

namespace tarnwick {

void AddLibraryClasses(RuleClasses& classes) {
    AddDamageClasses(classes);
    AddEffectApplyingClasses(classes);
    AddHealingClasses(classes);
}

}  // namespace tarnwick
