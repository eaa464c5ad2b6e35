#pragma once

#include "gauntlet/rewards/card_draws.h"
#include "gauntlet/rewards/card_offer_panel.h"

namespace tarnwick {

/// The card that a won battle earns. The offers are not saved: whoever leaves loses them.
class RogueLikeRewardCardMenu : public CardOfferPanel {
public:
    /// Goes back to the map instead when the pool has too few cards of that kind.
    void ShowRewardChoices(RogueLikeRewardType kind);

private:
    void ConfirmChoice() override;
};

}  // namespace tarnwick
