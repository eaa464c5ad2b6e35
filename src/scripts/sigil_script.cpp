/*
 * Reads a sigil's attack and life bonus and gives it to a creature, the life as healing.
 */
#include "scripts/sigil_script.h"

namespace tarnwick {

void SigilGrowth::Describe(Fields& fields) {
    fields("attackAmountToAdd", attackAmountToAdd);
    fields("lifeAmountToAdd", lifeAmountToAdd);
}

void SigilGrowth::GiveTo(Creature* creature, Card& sigil) const {
    StrengthenByHealing(creature, attackAmountToAdd, lifeAmountToAdd, sigil);
}

}  // namespace tarnwick
