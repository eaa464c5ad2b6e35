#pragma once

#include "gauntlet/rewards/card_offer_panel.h"

namespace tarnwick {

/// The campsite's offer to replace one card or skill of the run by one of its upgrades.
class RogueLikeUpgradeCardMenu : public CardOfferPanel {
public:
    Handle<Card> cardBeingUpgraded;

    void Describe(Fields& fields) override;

    /// Asks the player for a card.
    void BeginUpgradeProcess();
    void ShowUpgradeChoicesForCard(Card& card);

private:
    void ConfirmChoice() override;
    void ReplaceInRun(Card& card, Card& upgrade) const;

    /// Stands where the offers will be, until a card is chosen.
    Handle<GameObject> _invitation;
};

}  // namespace tarnwick
