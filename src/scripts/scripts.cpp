/*
 * Builds the complete table of rule classes. One RuleClasses object is handed by reference to the
 * library and then to each script family, and each call adds its own entries to it. The filled
 * table is returned by value, so each caller of AllRuleClasses() gets a table of its own.
 */
#include "scripts/scripts.h"

#include "library/library.h"
#include "scripts/active_skills.h"
#include "scripts/amplification_sigils.h"
#include "scripts/area_spells.h"
#include "scripts/armour_spells.h"
#include "scripts/battle_adjustments.h"
#include "scripts/bosses.h"
#include "scripts/counter_sigils.h"
#include "scripts/creature_arrivals.h"
#include "scripts/creature_reactions.h"
#include "scripts/creature_skills.h"
#include "scripts/creature_turns.h"
#include "scripts/parked_cards.h"
#include "scripts/reaction_sigils.h"
#include "scripts/spell_skills.h"
#include "scripts/summoning_skills.h"
#include "scripts/support_spells.h"
#include "scripts/symbol_spirits.h"
#include "scripts/targeted_spells.h"
#include "scripts/turn_end_sigils.h"
#include "scripts/upkeep_skills.h"
#include "scripts/weapon_scripts.h"
#include "scripts/weapon_skills.h"
#include "scripts/weapon_spells.h"

namespace tarnwick {

RuleClasses AllRuleClasses() {
    RuleClasses classes;
    // A new family needs its header included above and its call in this list; without the call,
    // its scripts are missing from the table.
    AddLibraryClasses(classes);
    AddWeaponSpellClasses(classes);
    AddAreaSpellClasses(classes);
    AddTargetedSpellClasses(classes);
    AddArmourSpellClasses(classes);
    AddSupportSpellClasses(classes);
    AddWeaponScriptClasses(classes);
    AddCounterSigilClasses(classes);
    AddAmplificationSigilClasses(classes);
    AddTurnEndSigilClasses(classes);
    AddReactionSigilClasses(classes);
    AddWeaponSkillClasses(classes);
    AddSpellSkillClasses(classes);
    AddCreatureSkillClasses(classes);
    AddUpkeepSkillClasses(classes);
    AddActiveSkillClasses(classes);
    AddSummoningSkillClasses(classes);
    AddBossClasses(classes);
    AddBattleAdjustmentClasses(classes);
    AddCreatureArrivalClasses(classes);
    AddCreatureReactionClasses(classes);
    // Enters for example "KeenRecruit1", fired by TurnEndedEvent and limited to creature cards.
    AddCreatureTurnClasses(classes);
    AddParkedCardClasses(classes);
    AddSymbolSpiritClasses(classes);
    return classes;
}

}  // namespace tarnwick
