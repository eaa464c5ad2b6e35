#include "scripts/scripts.h"

#include "library/library.h"
#include "scripts/amplification_sigils.h"
#include "scripts/battle_adjustments.h"
#include "scripts/bosses.h"
#include "scripts/counter_sigils.h"
#include "scripts/reaction_sigils.h"
#include "scripts/turn_end_sigils.h"

namespace tarnwick {

RuleClasses AllRuleClasses() {
    RuleClasses classes;
    AddLibraryClasses(classes);
    AddCounterSigilClasses(classes);
    AddAmplificationSigilClasses(classes);
    AddTurnEndSigilClasses(classes);
    AddReactionSigilClasses(classes);
    AddBossClasses(classes);
    AddBattleAdjustmentClasses(classes);
    return classes;
}

}  // namespace tarnwick
