#pragma once

#include <string>

#include "presentation/cards/card_canvas.h"

namespace tarnwick {

enum class CanvasAnchor { Center, Left };

/// The zoomed card, with an optional price and a text of the card's current effects. Its template
/// is `ExpandedCardCanvas`, which starts hidden.
class ExpandedCardCanvas : public CardCanvas {
public:
    void RenderCard(Card& card, bool isShowGold = false, int goldAmount = 0,
                    const std::string& effects = "");
    void RenderMenuCard(Card& card, bool isShowGold = false, int goldAmount = 0,
                        const std::string& effects = "");
    void ShowGold(bool isShowGold, int goldAmount);
    /// An empty text hides the panel.
    void ShowEffects(const std::string& effects);
    /// Places the card sideways, from the middle of its parent or from that one's left edge.
    void Settings(CanvasAnchor anchor, float localPositionX);

    /// Shows the view and lets it grow to its zoomed size, unless it is growing already.
    void ZoomIn(float delay = 0);
    void Hide();

    void Describe(Fields& fields) override;

private:
    Handle<GameObject> _goldPanel;
    Handle<GameObject> _effectsPanel;
};

}  // namespace tarnwick
