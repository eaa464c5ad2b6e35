/*
 * Event records for dialogs, menus and the campaign world, to be sent over the event bus. The bus
 * tells records apart by their exact type, so one without fields is already a whole message. The
 * pointers start as null and own nothing.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/event_bus.h"
#include "engine/core/forward.h"

namespace tarnwick {

// Names are enough here because the records only hold pointers; a handler that looks inside needs
// the full definition.
class CutSceneDialogue;
class Encounter;
class MapLocation;
class QuestDefinition;
class ShopDefinition;

// Dialogs. They show their texts as given, so translate them first.

struct NotificationShownEvent : EventBase {
    std::string notificationText;
};

struct NotificationHiddenEvent : EventBase {};

struct ConfirmationShownEvent : EventBase {
    std::string notificationText;
    // Empty unless the publisher sets it, and calling an empty one throws
    // `std::bad_function_call`. A handler that runs it after the publication must keep its own
    // copy.
    std::function<void()> onConfirmAction;
};

struct ChoiceMenuShownEvent : EventBase {
    std::string notificationText;
    std::function<void()> onConfirmAction1;
    std::function<void()> onConfirmAction2;
    std::string buttonText1;
    std::string buttonText2;
};

// Menus

struct OptionsMenuOpenedEvent : EventBase {};
// Carries no volume, so a handler has to read the new value elsewhere.
struct MusicVolumeChangedEvent : EventBase {};
struct CampaignMenuOpenedEvent : EventBase {};
struct CharacterCreationMenuOpenedEvent : EventBase {};
struct HeroMenuOpenedEvent : EventBase {};
struct CardChoiceMenuOpenedEvent : EventBase {};
struct DeckBuilderMenuOpenedEvent : EventBase {};
struct QuestMenuOpenedEvent : EventBase {};
struct PostMatchSummaryMenuOpenedEvent : EventBase {};

struct CardMovedInDeckBuilderEvent : EventBase {
    Card* card = nullptr;
};

struct PlayerPutCardInDeckEvent : EventBase {
    Card* card = nullptr;
};

// The campaign world

struct CutSceneShownEvent : EventBase {
    CutSceneDialogue* cutsceneObj = nullptr;
};

// A type of its own despite the same field, so handlers of `CutSceneShownEvent` do not receive it.
struct CutSceneEndedEvent : EventBase {
    CutSceneDialogue* cutsceneObj = nullptr;
};

struct MapLocationExpandedEvent : EventBase {
    MapLocation* maploc = nullptr;
};

struct QuestEntryExpandedEvent : EventBase {
    QuestDefinition* quest = nullptr;
};

struct QuestEntryCollapsedEvent : EventBase {
    QuestDefinition* quest = nullptr;
};

struct EncounterEntryTappedEvent : EventBase {
    Encounter* battle = nullptr;
};

struct EncounterCompletedEvent : EventBase {
    Encounter* battle = nullptr;
};

struct PlayerReachedEncounterEvent : EventBase {
    Encounter* battle = nullptr;
};

struct PlayerReachedShopEvent : EventBase {
    ShopDefinition* shop = nullptr;
};

struct PlayerReachedJobBoardEvent : EventBase {};
struct PlayerReachedCraftingSpotEvent : EventBase {};

}  // namespace tarnwick
