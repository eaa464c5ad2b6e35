#pragma once

#include <vector>

#include "engine/core/event_bus.h"
#include "engine/core/forward.h"

namespace tarnwick {

class CardCanvas;
class CardOnBoardCanvas;

struct BeginDraggingCardEvent : EventBase {
    Card* card = nullptr;
};

struct EndDraggingCardEvent : EventBase {
    Card* card = nullptr;
};

struct BeginSourceCardEvent : EventBase {
    Card* card = nullptr;
};

struct EndSourceCardEvent : EventBase {
    Card* card = nullptr;
};

struct PlayerClickedOnCardEvent : EventBase {
    Card* card = nullptr;
    CardCanvas* cardCanvas = nullptr;
    CardOnBoardCanvas* cardOnBoardCanvas = nullptr;
};

/// A press on a display-only view or on a row of a deck list, from which a menu may start a drag.
struct PlayerPressedMenuCardEvent : EventBase {
    Card* card = nullptr;
    /// Null unless the view is a full card face.
    CardCanvas* cardCanvas = nullptr;
};

struct PlayerClickedOnBackgroundEvent : EventBase {};

/// A double tap on a row of a deck list.
struct PlayerClickedCardSlotEvent : EventBase {
    Card* card = nullptr;
};

/// The cards that the player may use now, and the targets of the one being aimed.
struct UpdateHighlightingEvent : EventBase {
    std::vector<Card*> sourceCards;
    std::vector<Card*> targetCards;
    bool positiveSourceEffect = false;
};

struct CardExpandedEvent : EventBase {
    Card* card = nullptr;
};

struct CardCollapsedEvent : EventBase {
    Card* card = nullptr;
};

}  // namespace tarnwick
