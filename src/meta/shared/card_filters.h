#pragma once

#include <vector>

#include "engine/core/forward.h"
#include "platform/screens/operations.h"

namespace tarnwick {

class Image;

/// Three switches that leave weapons, skills or all other cards out of a collection. Its template
/// is `CardFilters`.
class CardFilters : public Component {
public:
    bool showWeapons = true;
    bool showSkills = true;
    bool showOtherCards = true;
    /// Runs when the player has turned a switch.
    Operation onChange;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    bool Passes(const Card& card) const;
    std::vector<Card*> Passing(const std::vector<Card*>& cards) const;
    void ShowAll();

private:
    void Toggle(bool& filter);
    void DrawButtons();

    Handle<Image> _weaponButtonImage;
    Handle<Image> _skillButtonImage;
    Handle<Image> _otherButtonImage;
};

}  // namespace tarnwick
