#pragma once

#include <optional>
#include <string>

#include "engine/core/base_game_system.h"
#include "engine/core/battle_events.h"
#include "engine/core/view_events.h"
#include "platform/scene/game_object.h"
#include "platform/services/localisation.h"

namespace tarnwick {

class Button;
class CardLog;
class CastAnimation;
class ExpandedCardCanvas;
class Label;

/// The battle's heads-up display: the turn's prompt and button, the decks, the log, the zoomed
/// card, the markers of a drag, the banners and the speech bubble.
class GameUISystem : public BaseGameSystem {
public:
    void EndTurnButtonPressed();
    /// `playerInt` is 1 or 2.
    void OnDeckClicked(int playerInt);

    void ShowExpandedCard(Card& card);
    void HideExpandedCard();
    /// The text beside the zoomed card, with colour markup.
    std::string FormatEffects(const Card& card) const;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnStart() override;
    void OnGameSetup(const SetupGameEvent& setup);
    void OnTurnStarted(const TurnStartedEvent& turn);
    void OnUpdateHighlighting(const UpdateHighlightingEvent& highlighting);
    void OnGameEnded(const GameEndedEvent& end);
    void OnCharacterSpeaks(const CharacterSpeaksEvent& speech);
    void OnCardCast(const CardCastEvent& cast);
    void OnCardTargeted(const CardTargetedEvent& aim);
    void OnDelayedAbilityActivated(const DelayedAbilityActivatedEvent& activation);
    template <class Event>
    void OnCardLost(const Event& event);
    template <class Event>
    void OnDeckChanged(const Event& event);
    void ShowPlay(Card& card, bool delayedAbilityActivated);
    void RenderDeckInfo() const;
    void AllowPassing(bool allowed) const;

    // Drags, and the taps that zoom (zoom_rules.cpp)
    void ListenToTouches();
    void OnUpdate(float seconds) override;
    void FollowLanguage();
    void OnDraggingCard(const BeginDraggingCardEvent& drag);
    void OnDraggingCardEnd(const EndDraggingCardEvent& drag);
    void OnSourceCard(const BeginSourceCardEvent& aim);
    void OnEndSourceCard(const EndSourceCardEvent& aim);
    void ClickedOnBackground(const PlayerClickedOnBackgroundEvent& click);
    void ClickedOnCard(const PlayerClickedOnCardEvent& click);
    bool IsZoomable(const Card& card) const;
    bool HasTouchMovedFar() const;

    Handle<GameObject> _yourTurnPrompt;
    Handle<GameObject> _victoryBanner;
    Handle<GameObject> _defeatBanner;
    Handle<Button> _endTurnButton;
    Handle<GameObject> _endTurnButtonHighlight;
    Handle<ExpandedCardCanvas> _expandedCardCanvas;
    Handle<CastAnimation> _castAnimation;
    Handle<CardLog> _cardLog;
    Handle<GameObject> _castingHighlight;
    Handle<GameObject> _delayZones;
    Handle<GameObject> _delayZoneHighlight;
    Handle<Label> _player1DeckCardText;
    Handle<Label> _player2DeckCardText;
    Handle<Label> _player1NameText;
    Handle<Label> _player2NameText;
    Handle<GameObject> _speechBubble;

    /// Where on the screen the drag or the aim in progress began.
    std::optional<Vec2> _initialTouchPos;
    LanguageWatch _language;
    /// While it is above 0, taps zoom nothing.
    float _expandBlockTimer = 0;
};

}  // namespace tarnwick
