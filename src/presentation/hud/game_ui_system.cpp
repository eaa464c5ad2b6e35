/*
 * Turns battle events into what the display shows, and the player's presses into events. `OnStart`
 * subscribes the handlers, and `OnGameSetup` clears whatever the last battle left before it fills
 * in names and deck counts. Plays go through `ShowPlay` to both the cast animation and the log,
 * while lost cards go to the log alone. The end-turn button is switched through `AllowPassing`,
 * and its highlight is lit only by a later highlighting event. Handling of drags and zooming
 * belongs to the same class but is defined in zoom_rules.cpp.
 */
#include "presentation/hud/game_ui_system.h"

#include <fmt/core.h>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/castable.h"
#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "platform/widgets/button.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "presentation/cards/expanded_card_canvas.h"
#include "presentation/hud/card_log.h"
#include "presentation/hud/cast_animation.h"

namespace tarnwick {
namespace {

constexpr float kFadeSeconds = 0.3F;
constexpr float kNoticeSeconds = 2;

void Hide(GameObject& object) {
    // Tweens go first, since one still running would keep changing the object after it is hidden.
    CancelTweens(object);
    object.SetActive(false);
}

std::string DeckCountOf(const Player& player) {
    // The total leaves out skills, which `cardsList` also holds: with 25 cards in the deck, 42 in
    // the list and 2 skills this gives "25/40".
    return fmt::format("{}/{}", Count(player.cardsInDeck),
                       Count(player.cardsList) - Count(player.skills));
}

}  // namespace

void GameUISystem::Describe(Fields& fields) {
    fields.Required("yourTurnPrompt", _yourTurnPrompt);
    fields.Required("victoryBanner", _victoryBanner);
    fields.Required("defeatBanner", _defeatBanner);
    fields.Required("endTurnButton", _endTurnButton);
    fields.Required("endTurnButtonHighlight", _endTurnButtonHighlight);
    fields.Required("expandedCardCanvas", _expandedCardCanvas);
    fields.Required("castAnimation", _castAnimation);
    fields.Required("cardLog", _cardLog);
    fields.Required("castingHighlight", _castingHighlight);
    fields.Required("delayZones", _delayZones);
    fields.Required("delayZoneHighlight", _delayZoneHighlight);
    fields.Required("player1DeckCardText", _player1DeckCardText);
    fields.Required("player2DeckCardText", _player2DeckCardText);
    fields.Required("player1NameText", _player1NameText);
    fields.Required("player2NameText", _player2NameText);
    fields.Required("speechBubble", _speechBubble);
}

void GameUISystem::Offer(Operations& operations) {
    operations("EndTurnButtonPressed", &GameUISystem::EndTurnButtonPressed);
    operations("OnDeckClicked", &GameUISystem::OnDeckClicked);
}

template <class Event>
void GameUISystem::OnCardLost(const Event& event) {
    // Works for any event with a `card` member that can be dereferenced.
    _cardLog->LogCard(*event.card);
}

template <class Event>
void GameUISystem::OnDeckChanged(const Event& /*event*/) {
    RenderDeckInfo();
}

void GameUISystem::OnStart() {
    // Handlers that are templates are given their event here, so another event that changes a deck
    // or loses a card needs just one more line.
    Listen<&GameUISystem::OnGameSetup>();
    Listen<&GameUISystem::OnTurnStarted>();
    Listen<&GameUISystem::OnUpdateHighlighting>();
    Listen<&GameUISystem::OnGameEnded>();
    Listen<&GameUISystem::OnCharacterSpeaks>();
    Listen<&GameUISystem::OnCardCast>();
    Listen<&GameUISystem::OnCardTargeted>();
    Listen<&GameUISystem::OnDelayedAbilityActivated>();
    Listen<&GameUISystem::OnCardLost<CardDestroyedEvent>>();
    Listen<&GameUISystem::OnCardLost<CardDiscardedEvent>>();
    Listen<&GameUISystem::OnDeckChanged<CardDrawnEvent>>();
    Listen<&GameUISystem::OnDeckChanged<CardRemovedFromDeckEvent>>();
    Listen<&GameUISystem::OnDeckChanged<CardPutIntoDeckEvent>>();
    ListenToTouches();
}

void GameUISystem::OnGameSetup(const SetupGameEvent& setup) {
    HideExpandedCard();
    // Stopped before the new battle begins, or a card played in the last one could still dissolve
    // over it.
    _castAnimation->Stop();
    _cardLog->Clear();
    // A touch position left from an interrupted drag would make `OnUpdate` see a drag in progress
    // and shrink the hand.
    _initialTouchPos.reset();
    AllowPassing(false);
    RenderDeckInfo();
    for (const Handle<GameObject>& passing :
         {_yourTurnPrompt, _victoryBanner, _defeatBanner, _castingHighlight, _delayZoneHighlight,
          _speechBubble}) {
        Hide(*passing);
    }
    _delayZones->SetActive(GC().usingDelayZone);
    _player1NameText->SetText(setup.playerName1);
    _player2NameText->SetText(setup.playerName2);
    // Marks the language that the names above are in, so `FollowLanguage` reacts only to later
    // changes.
    _language.Note(GetScene().Service<Localisation>());
}

// The names were translated when the battle was set up, and are translated again as the heroes'.
void GameUISystem::FollowLanguage() {
    if (!_language.HasChanged(GetScene().Service<Localisation>())) return;
    // In the menu no names need replacing, because the next setup writes them anew.
    if (GC().GetGameState() == GameState::Menu) return;
    _player1NameText->SetText(GC().GetPlayer1().GetHero().GetCardName());
    _player2NameText->SetText(GC().GetPlayer2().GetHero().GetCardName());
}

void GameUISystem::AllowPassing(bool allowed) const {
    _endTurnButton->SetInteractable(allowed);
    // Dark even when passing is allowed: whether anything is left to do is known only when
    // `OnUpdateHighlighting` runs.
    _endTurnButtonHighlight->SetActive(false);
}

void GameUISystem::OnTurnStarted(const TurnStartedEvent& turn) {
    AllowPassing(turn.currentPlayer->IsPlayer1());
    // The opponent's turn only disables the button.
    if (!turn.currentPlayer->IsPlayer1()) return;

    GameObject& prompt = *_yourTurnPrompt;
    TweenAppear(prompt, kFadeSeconds);
    // An earlier pulse may have been cut short at a larger size, so this one starts from 1 again.
    prompt.SetScale(1);
    TweenScale(prompt, 1.3F, kFadeSeconds, {.ease = Ease::OutSine, .pingPong = true});
    prompt.After(kNoticeSeconds, [&prompt] { Hide(prompt); });
}

void GameUISystem::EndTurnButtonPressed() {
    // The button's state is not relied on: a press counts only while moves are accepted and it is
    // player 1's turn.
    if (!GC().AcceptsMoves() || !GC().GetPlayer1().isCurrentPlayer()) return;
    // Done before publishing, so that if a handler starts another turn at once, this call cannot
    // undo the button state which that turn sets.
    AllowPassing(false);
    Hide(*_yourTurnPrompt);
    Publish(PlayerPassTurnEvent{.player = &GC().GetPlayer1()});
}

void GameUISystem::OnUpdateHighlighting(const UpdateHighlightingEvent& highlighting) {
    // Lit when ending the turn is possible and no source card is left. A single entry in
    // `sourceCards` keeps it dark.
    _endTurnButtonHighlight->SetActive(_endTurnButton->IsInteractable() &&
                                       highlighting.sourceCards.empty());
}

void GameUISystem::OnGameEnded(const GameEndedEvent& end) {
    AllowPassing(false);
    HideExpandedCard();
    Hide(*_yourTurnPrompt);
    // Surrendering cancels every tween, so what was on show would stay there behind the banner.
    if (end.surrendered) {
        _castAnimation->Stop();
        Hide(*_speechBubble);
    }
    // The delay of 1 second matches the length of a cast, 0.8 seconds of showing and 0.2 of
    // fading, so a final play that starts with the end of the battle fades out before the banner
    // appears.
    TweenAppear(end.p1win ? *_victoryBanner : *_defeatBanner, kFadeSeconds, {.delay = 1});
}

void GameUISystem::OnCardCast(const CardCastEvent& cast) {
    ShowPlay(*cast.card, false);
}

void GameUISystem::OnCardTargeted(const CardTargetedEvent& aim) {
    // Other sources of a targeting, which are neither castable nor skills, get no animation and no
    // log entry.
    if (Is<Castable>(aim.sourceCard) || Is<Skill>(aim.sourceCard)) ShowPlay(*aim.sourceCard, false);
}

void GameUISystem::OnDelayedAbilityActivated(const DelayedAbilityActivatedEvent& activation) {
    ShowPlay(*activation.card, true);
}

void GameUISystem::ShowPlay(Card& card, bool delayedAbilityActivated) {
    _castAnimation->CardCastAnimation(card, delayedAbilityActivated);
    // A card that is played and later destroyed is logged twice, here and by `OnCardLost`, as the
    // log holds happenings rather than distinct cards.
    _cardLog->LogCard(card);
}

void GameUISystem::RenderDeckInfo() const {
    _player1DeckCardText->SetText(DeckCountOf(GC().GetPlayer1()));
    _player2DeckCardText->SetText(DeckCountOf(GC().GetPlayer2()));
}

void GameUISystem::OnDeckClicked(int playerInt) {
    // Any other number is ignored, since below everything but 1 would mean the opponent.
    if (playerInt != 1 && playerInt != 2) return;
    const Player& player = playerInt == 1 ? GC().GetPlayer1() : GC().GetPlayer2();
    Publish(NotificationShownEvent{
        .notificationText =
            fmt::format("There are {} cards in {} deck remaining to be drawn.",
                        Count(player.cardsInDeck), playerInt == 1 ? "your" : "your opponent's")});
}

void GameUISystem::OnCharacterSpeaks(const CharacterSpeaksEvent& speech) {
    const CardOnBoardCanvas* piece = CS().GetCardOnBoardCanvasForCard(speech.character);
    // A character without a piece on the board says nothing, as the bubble would have no place to
    // go.
    if (!piece) return;
    GameObject& bubble = *_speechBubble;
    TweenAppear(bubble, kFadeSeconds);
    bubble.SetScale(1.2F);
    TweenScale(bubble, 1, 0.7F, {.ease = Ease::OutBounce});
    // The bubble settles from 1.2 to its normal size in 0.7 seconds, stays readable until 2 and is
    // gone at 2.3.
    TweenFade(bubble, 0, kFadeSeconds,
              {.delay = kNoticeSeconds, .then = [&bubble] { bubble.SetActive(false); }});
    bubble.GetComponentInChildren<Label>()->SetText(speech.speachText);
    // The position is taken once, when the speech begins, so the bubble does not follow a piece
    // that moves.
    bubble.SetScreenPosition(piece->Object().ScreenPosition());
}

}  // namespace tarnwick
