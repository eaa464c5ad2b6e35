/*
 * Adds a price and an effects text to the full card face and lets the whole view grow or vanish.
 * The two render methods draw the card first and then set both panels, so nothing from the
 * previous card remains in them.
 */
#include "presentation/cards/expanded_card_canvas.h"

#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kZoomedScale = 4;
constexpr float kZoomSeconds = 0.15F;

}  // namespace

void ExpandedCardCanvas::Describe(Fields& fields) {
    CardCanvas::Describe(fields);
    fields.Required("goldPanel", _goldPanel);
    fields.Required("effectsPanel", _effectsPanel);
}

void ExpandedCardCanvas::RenderCard(Card& card, bool isShowGold, int goldAmount,
                                    const std::string& effects) {
    CardCanvas::RenderCard(card);
    ShowGold(isShowGold, goldAmount);
    ShowEffects(effects);
}

void ExpandedCardCanvas::RenderMenuCard(Card& card, bool isShowGold, int goldAmount,
                                        const std::string& effects) {
    // Set before drawing, because Represent subscribes a view to the battle unless displayOnly is
    // already true.
    displayOnly = menuCard = true;
    RenderCard(card, isShowGold, goldAmount, effects);
}

void ExpandedCardCanvas::ShowGold(bool isShowGold, int goldAmount) {
    _goldPanel->SetActive(isShowGold);
    _goldPanel->Get<Label>("Text").SetNumber(goldAmount);
}

void ExpandedCardCanvas::ShowEffects(const std::string& effects) {
    _effectsPanel->SetActive(!effects.empty());
    _effectsPanel->Get<Label>("Text").SetText(effects);
}

void ExpandedCardCanvas::Settings(CanvasAnchor anchor, float localPositionX) {
    Object().SetAnchor({anchor == CanvasAnchor::Left ? 0 : 0.5F, 0.5F});
    Object().position.x = localPositionX;
}

void ExpandedCardCanvas::ZoomIn(float delay) {
    Object().SetActive(true);
    if (IsTweening(Object())) return;
    // Starting from 0 keeps the card out of sight while the delay runs.
    Object().SetScale(0);
    TweenScale(Object(), kZoomedScale, kZoomSeconds, {.ease = Ease::OutSine, .delay = delay});
}

void ExpandedCardCanvas::Hide() {
    // A tween left running would make the next ZoomIn return before it restarts the growth.
    CancelTweens(Object());
    Object().SetActive(false);
}

}  // namespace tarnwick
