#pragma once

#include "engine/cards/card.h"
#include "engine/core/base_game_system.h"
#include "platform/input/pointer_listener.h"
#include "platform/scene/game_object.h"
#include "platform/services/localisation.h"

namespace tarnwick {

class Image;
class Label;

/// One row of a deck list. A press publishes `PlayerPressedMenuCardEvent`, a tap
/// `PlayerClickedOnCardEvent`, and a quick second tap `PlayerClickedCardSlotEvent`. Its template is
/// `CardSlotPanel`.
class CardSlotPanel : public BaseGameSystem, public PointerListener {
public:
    Handle<Card> cardRepresented;
    /// For the menu to switch on; the row never touches it.
    Handle<GameObject> highlightImage;

    void RenderCard(Card& card, int copies);

    void Describe(Fields& fields) override;

private:
    void OnUpdate(float seconds) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Handle<Image> _cardImage;
    Handle<Label> _cardName;
    Handle<Label> _cardCost;
    Handle<Label> _copiesInDeck;
    /// The seconds left in which a second tap makes a double tap.
    float _tapTimer = 0;
    int _copies = 0;
    LanguageWatch _language;
};

}  // namespace tarnwick
