#pragma once

#include "scripts/script_vocabulary.h"

// What the families of sigil scripts have in common. A sigil's handlers test that it is inscribed;
// a firing that is already queued resolves even if the sigil has left the row since.

namespace tarnwick {

/// A script that reaches for its own sigil. Add it with `AddSigilScript`.
template <std::derived_from<Ability> Base = Ability>
class SigilScript : public Base {
protected:
    Sigil& ThisSigil() const { return static_cast<Sigil&>(this->ThisCard()); }
    void SpendTurn() { ThisSigil().ReduceDuration(); }
};

/// The attack and life that a sigil gives to a creature for good.
struct SigilGrowth {
    int attackAmountToAdd = 0;
    int lifeAmountToAdd = 0;

    void Describe(Fields& fields);
    /// Does nothing for a creature that is null or has left play.
    void GiveTo(Creature* creature, Card& sigil) const;
};

}  // namespace tarnwick
