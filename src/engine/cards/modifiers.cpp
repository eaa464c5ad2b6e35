/*
 * Reads the authored numbers and filters of the modifiers, and works out what a hit becomes under
 * them. Each ModifiedDamageAmount takes the hit as earlier steps left it and returns the new
 * amount without changing the hit itself, so the caller must store the result.
 */
#include "engine/cards/modifiers.h"

#include "engine/cards/character.h"
#include "platform/content/fields.h"

namespace tarnwick {

void ModifyAttack::Describe(Fields& fields) {
    CardEffect::Describe(fields);
    fields("modifiedDamage", modifiedDamage);
}

void GlobalDamageModification::Describe(Fields& fields) {
    CardEffect::Describe(fields);
    fields("damageType", damageType);
    fields("damageModificationAmount", damageModificationAmount);
    fields("cardType", cardType);
    fields("affectsOwnCharactersDamage", affectsOwnCharactersDamage);
    fields("affectsEnemyCharactersDamage", affectsEnemyCharactersDamage);
}

bool GlobalDamageModification::AppliesTo(const IncomingHit& hit) const {
    // One matching side is enough. With both flags set, a hit between two characters of the
    // bearer's side is still changed only once.
    const bool rightSide = (affectsOwnCharactersDamage && IsOwn(hit.sourceCard)) ||
                           (affectsEnemyCharactersDamage && IsOwn(hit.targetCard));
    // A hit without a source passes only when the filter is Any.
    const bool rightSource = cardType == CardType::Any ||
                             (hit.sourceCard && hit.sourceCard->ClassName() == NameOf(cardType));
    return rightSide && rightSource && Covers(damageType, hit.damageType);
}

int GlobalDamageModification::ModifiedDamageAmount(const IncomingHit& hit) {
    // An amount of +2 turns a hit of 3 into 5, and -5 turns it into 0 rather than healing.
    return AppliesTo(hit) ? std::max(0, hit.amount + damageModificationAmount) : hit.amount;
}

void DamageReduction::Describe(Fields& fields) {
    CardEffect::Describe(fields);
    fields("damageType", damageType);
    fields("damageReductionAmount", damageReductionAmount);
}

int DamageReduction::ModifiedDamageAmount(const IncomingHit& hit) {
    // The damage type is checked first, so a subclass's condition is asked only about hits of a
    // covered type.
    if (!Covers(damageType, hit.damageType) || !AppliesTo(hit)) return hit.amount;
    return std::max(0, hit.amount - damageReductionAmount);
}

}  // namespace tarnwick
