#include "scripts/sigil_script.h"

namespace tarnwick {

void SigilGrowth::Describe(Fields& fields) {
    fields("attackAmountToAdd", attackAmountToAdd);
    fields("lifeAmountToAdd", lifeAmountToAdd);
}

void SigilGrowth::GiveTo(Creature* creature, Card& sigil) const {
    if (!AsCharacterInPlay(creature)) return;
    if (lifeAmountToAdd > 0) {
        creature->SetMaxLife(creature->GetMaxLife() + lifeAmountToAdd);
        creature->RestoreLifeFrom(&sigil, lifeAmountToAdd);
    }
    if (attackAmountToAdd > 0) creature->AddAttack(attackAmountToAdd);
}

}  // namespace tarnwick
