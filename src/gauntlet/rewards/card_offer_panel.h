#pragma once

#include <vector>

#include "engine/core/forward.h"
#include "gauntlet/gauntlet_panel.h"

namespace tarnwick {

class CardCanvas;
class Label;
struct PlayerClickedOnCardEvent;

/// Up to three cards on the run screen, of which the player takes one.
class CardOfferPanel : public GauntletPanel {
public:
    Handle<Label> selectionPrompt;
    Handle<Card> selectedCard;
    std::vector<Handle<CardCanvas>> cardChoices;
    Handle<GameObject> confirmButton;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

protected:
    /// Shows the panel with as many of the cards as it has views for, none of them selected.
    void ShowOffers(const std::vector<Card*>& cards);
    /// Takes `selectedCard`.
    virtual void ConfirmChoice() = 0;

private:
    void OnStart() override;
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);
    /// Null selects nothing.
    void MakeCardSelection(Card* card);
};

}  // namespace tarnwick
