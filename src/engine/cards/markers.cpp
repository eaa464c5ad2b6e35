/*
 * Reads the damage type of each immunity, which Character compares with that of a hit.
 */
#include "engine/cards/markers.h"

#include "platform/content/fields.h"

namespace tarnwick {

void DamageImmunityOneShot::Describe(Fields& fields) {
    CardEffect::Describe(fields);
    fields("damageType", damageType);
}

void DamageImmunityPermanent::Describe(Fields& fields) {
    CardEffect::Describe(fields);
    fields("damageType", damageType);
}

}  // namespace tarnwick
