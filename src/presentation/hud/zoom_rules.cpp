// Which touches make `GameUISystem` open and close the zoomed card, and what it marks in a drag.

#include <fmt/core.h>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "platform/input/pointer.h"
#include "presentation/audio/audio_control.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/expanded_card_canvas.h"
#include "presentation/hud/card_log.h"
#include "presentation/hud/game_ui_system.h"

namespace tarnwick {
namespace {

constexpr float kZoomedCardX = -333;
/// The release that ends a drag is also a tap on the dragged card.
constexpr float kBlockAfterDrag = 0.1F;

bool IsInHand(const Card& card) {
    // The card must have a controlling player; `ClickedOnCard` checks this before it gets here.
    return Contains(card.controllingPlayer->cardsInHand, &card);
}

bool HasChanged(const Card& card) {
    const auto* character = As<Character>(&card);
    // Life counts in both directions: a character that began with 5 has changed at 3 and at 7. A
    // different attack alone does not count.
    return !card.currentEffects.empty() ||
           (character && character->GetCurrentLife() != character->initialLife);
}

}  // namespace

void GameUISystem::ListenToTouches() {
    Listen<&GameUISystem::OnDraggingCard>();
    Listen<&GameUISystem::OnDraggingCardEnd>();
    Listen<&GameUISystem::OnSourceCard>();
    Listen<&GameUISystem::OnEndSourceCard>();
    Listen<&GameUISystem::ClickedOnBackground>();
    Listen<&GameUISystem::ClickedOnCard>();
}

void GameUISystem::ShowExpandedCard(Card& card) {
    _expandedCardCanvas->Settings(CanvasAnchor::Left, kZoomedCardX);
    _expandedCardCanvas->ZoomIn();
    // An unchanged card gets an empty text instead of a list of effects with nothing in it.
    _expandedCardCanvas->RenderCard(card, false, 0, HasChanged(card) ? FormatEffects(card) : "");
    Publish(CardExpandedEvent{.card = &card});
}

void GameUISystem::HideExpandedCard() {
    _expandedCardCanvas->Hide();
    // Sent even when no card was open, since a press on the background and a new battle call this
    // unconditionally. Listeners must cope with that, and with a null card.
    Publish(CardCollapsedEvent{.card = _expandedCardCanvas->cardRepresented.Get()});
}

std::string GameUISystem::FormatEffects(const Card& card) const {
    const auto translated = [this](const char* text) {
        return GC().Menus().GetLocalizedString(text);
    };
    std::string text;
    if (const auto* character = As<Character>(&card)) {
        // Only characters get these two lines, for example "Attack Damage: 3" and "Max Life: 7" in
        // English. Other cards start with the heading of the effects.
        text = fmt::format("{} {}\n{} {}\n", translated("Attack Damage:"),
                           character->GetCurrentAttack(), translated("Max Life:"),
                           character->GetMaxLife());
    }
    text += translated("Current Effects:") + "\n\n";
    for (const CardEffect* effect : card.currentEffects) {
        text += fmt::format("<color={}>{}</color>\n\n", effect->aiHintOffensive ? "red" : "green",
                            effect->GetDescription());
    }
    return text;
}

bool GameUISystem::HasTouchMovedFar() const {
    // False when no drag or aim is in progress, because the position is then empty.
    return _initialTouchPos && GetScene().Service<Pointer>().IsDraggedFrom(*_initialTouchPos);
}

void GameUISystem::OnUpdate(float seconds) {
    FollowLanguage();
    if (HasTouchMovedFar()) {
        // This branch runs in every frame of a long drag. The tests for an open card and a
        // full-size hand make the closing, the shrinking and the sound happen once.
        if (_expandedCardCanvas->Object().IsActive()) HideExpandedCard();
        if (!CS().player1SmallHand) {
            CS().ShrinkHand();
            AudioCon().PlaySound("CardDrag");
        }
    }
    // The timer may end slightly below 0, so it is compared with `<= 0` and never with 0 itself.
    if (_expandBlockTimer > 0) _expandBlockTimer -= seconds;
}

void GameUISystem::OnDraggingCard(const BeginDraggingCardEvent& /*drag*/) {
    _initialTouchPos = GetScene().Service<Pointer>().Position();
    _castingHighlight->SetActive(true);
    _delayZoneHighlight->SetActive(true);
}

void GameUISystem::OnDraggingCardEnd(const EndDraggingCardEvent& drag) {
    // Must be read before the position is reset, after which every drag would look like a tap.
    const bool wasTap = !HasTouchMovedFar();
    _initialTouchPos.reset();
    _castingHighlight->SetActive(false);
    _delayZoneHighlight->SetActive(false);
    _expandBlockTimer = kBlockAfterDrag;
    const bool isParked = drag.card->controllingPlayer->delayedCard == drag.card;
    // A tap on a delayed card opens it whatever the hand's size; any other card opens only while
    // the hand is not small.
    if (wasTap && (isParked || !CS().player1SmallHand)) ShowExpandedCard(*drag.card);
}

void GameUISystem::OnSourceCard(const BeginSourceCardEvent& aim) {
    _initialTouchPos = GetScene().Service<Pointer>().Position();
    // Unlike a drag, an aim can start from a card outside the hand, and then the delay zone is not
    // marked.
    _delayZoneHighlight->SetActive(IsInHand(*aim.card));
}

void GameUISystem::OnEndSourceCard(const EndSourceCardEvent& aim) {
    _delayZoneHighlight->SetActive(false);
    _initialTouchPos.reset();
    // The aim ended over the card it started from, so it is taken as a tap on that card.
    if (CS().cardLastEntered == aim.card) ShowExpandedCard(*aim.card);
}

void GameUISystem::ClickedOnBackground(const PlayerClickedOnBackgroundEvent& /*click*/) {
    HideExpandedCard();
}

// A card that can be used now is zoomed by the end of its drag or its aim instead.
bool GameUISystem::IsZoomable(const Card& card) const {
    if (CS().CanDragCard(card) || CS().CanSelectSourceCard(card)) return false;
    const Player& owner = *card.controllingPlayer;
    // The hand and the delayed card are decided before the log is asked. A card that was logged
    // and then went back to the opponent's hand is therefore not revealed, though `IsCardInLog`
    // would still find it.
    if (IsInHand(card)) return owner.IsPlayer1() && !CS().player1HandExpanding;
    if (owner.delayedCard == &card) return owner.IsPlayer1();
    return owner.HasInPlay(card) || Is<Skill>(&card) || _cardLog->IsCardInLog(card);
}

// Once the battle is over, only the log still opens cards, and the zoomed card stays until the
// background is pressed.
void GameUISystem::ClickedOnCard(const PlayerClickedOnCardEvent& click) {
    if (GC().GetGameState() != GameState::Playing) {
        // The view is looked up, not the card, so pressing a logged card's piece on the board
        // opens nothing.
        if (_cardLog->HasView(click.cardCanvas)) ShowExpandedCard(*click.card);
        return;
    }
    // The views are compared, as the zoomed card usually has another view elsewhere, and pressing
    // that one should not close it.
    const bool onZoomedCard = click.cardCanvas == _expandedCardCanvas.Get();
    // The controlling player is tested before `IsZoomable`, which dereferences it.
    if (!onZoomedCard && click.card->controllingPlayer && _expandBlockTimer <= 0 &&
        IsZoomable(*click.card)) {
        return ShowExpandedCard(*click.card);
    }
    // A press on some other card that cannot be zoomed leaves the open one as it is.
    if (onZoomedCard) HideExpandedCard();
}

}  // namespace tarnwick
