#pragma once

#include <functional>
#include <string>

#include "gauntlet/zooming_panel.h"

namespace tarnwick {

class Label;
class ScrollView;
class Template;

/// Lists the different cards of the run's deck, and closes only when one has been picked.
class RogueLikeCardPickerMenu : public ZoomingPanel {
public:
    Handle<Card> selectedCard;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// The title is translated here.
    void ShowCardsInDeckToPick(const std::string& title, std::function<void(Card&)> onPicked);

private:
    void OnCardTapped(Card& card) override;
    /// Null selects nothing.
    void Select(Card* card);
    void ConfirmSelection();

    std::function<void(Card&)> _actionToCallAfter;
    Handle<Label> _titleText;
    Handle<GameObject> _confirmButton;
    /// Its content holds the slots.
    Handle<ScrollView> _inventoryPanel;
    const Template* _cardHolderSlotPrefab = nullptr;
};

}  // namespace tarnwick
