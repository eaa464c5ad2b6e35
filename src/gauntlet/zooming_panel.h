#pragma once

#include "engine/core/forward.h"
#include "gauntlet/gauntlet_panel.h"

namespace tarnwick {

class ExpandedCardCanvas;
struct PlayerClickedOnCardEvent;

/// A panel with a zoomed card of its own, which a tap on that card puts away.
class ZoomingPanel : public GauntletPanel {
public:
    Handle<ExpandedCardCanvas> expandedCard;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void HideMenu() override;
    void HideExpandedCard();

protected:
    /// Shows the panel, with no card zoomed.
    void Open();
    /// A tap on any of the panel's other cards. It zooms that card.
    virtual void OnCardTapped(Card& card);

private:
    void OnCreate() override;
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);
};

}  // namespace tarnwick
