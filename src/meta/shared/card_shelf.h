#pragma once

#include <functional>
#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/component.h"

namespace tarnwick {

class CardSlot;

/// A shop's six offers with their prices. Its template is `CardShelf`.
class CardShelf : public Component {
public:
    /// Shows the first six of `cards`, none of them selected.
    void ShowOffers(const std::vector<Card*>& cards, const std::function<int(Card&)>& priceOf);
    /// Lights the offers of that card, and no other.
    void Select(const Card* card);
    /// The first slot that shows the card, or null.
    CardSlot* SlotOf(const Card& card) const;

private:
    void OnUpdate(float seconds) override;
    std::vector<CardSlot*> Slots() const;
    void SpreadSlots();
};

}  // namespace tarnwick
