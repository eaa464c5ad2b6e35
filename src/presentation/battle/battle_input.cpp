// How `VisualCardSystem` turns the player's touches into moves. A card that needs no target is
// dragged onto the board; everything else is aimed with the arrow.

#include <utility>

#include "engine/battle/game_control.h"
#include "engine/battle/move_rules.h"
#include "engine/battle/player.h"
#include "platform/input/pointer.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "presentation/audio/audio_control.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

/// A dragged card is played when it is let go above this height of the world.
constexpr float kDropLine = -60;
// How long `player1HandExpanding` stays set after the hand begins to open.
constexpr float kExpandingSeconds = 0.7F;
constexpr float kPromptSeconds = 3;
/// Just longer than the rules take to carry a move out.
constexpr float kSecondsUntilPaid = 0.35F;

bool IsPlayers(const Card& card) {
    return card.controllingPlayer->IsPlayer1();
}

bool IsInPlayersHand(const Card& card) {
    return IsPlayers(card) && Contains(card.controllingPlayer->cardsInHand, &card);
}

// Decides whether the highlighting is friendly. Only cards that act through an ability can help,
// which includes whatever lies in the delay zone, and then the main ability's hint decides. A
// creature that attacks from the board therefore counts as hostile.
bool HelpsItsTarget(const Card& source) {
    const bool actsByAbility = Is<Castable>(&source) || Is<Skill>(&source) ||
                               source.controllingPlayer->delayedCard == &source;
    return actsByAbility && !source.abilities.empty() && !source.MainAbility().aiHintOffensive;
}

}  // namespace

bool VisualCardSystem::CanDragCard(const Card& card) {
    return IsPlayers(card) && CanPlayUnaimed(card);
}

bool VisualCardSystem::CanSelectSourceCard(const Card& card) {
    return IsPlayers(card) && CanAim(card);
}

bool VisualCardSystem::CanSelectTargetCard(const Card* source, const Card* target) {
    return source && target && CanAimAt(*source, *target);
}

// The zone holds one card, and takes it only on its owner's turn. Skills and heroes can never be
// put there.
bool VisualCardSystem::CanCardBePutIntoDelayedZone(const Card& card) {
    const Player& owner = *card.controllingPlayer;
    return owner.isCurrentPlayer() && !owner.delayedCard && !Is<Skill>(&card) && !Is<Hero>(&card);
}

// A move is paid for a moment after it is made, and no other may slip in between.
bool VisualCardSystem::MayMoveNow() const {
    return GC().GetGameState() == GameState::Playing && GC().GetPlayer1().isCurrentPlayer() &&
           GC().AcceptsMoves() && !GC().TriggersOnStack();
}

// Both sides are compared in screen coordinates. A hidden zone catches nothing, even with the
// pointer over its place.
bool VisualCardSystem::IsCursorInDragZone() const {
    const GameObject& zone = AnchorOf("DelayZoneCanvas/Player{}DelayZone", GC().GetPlayer1());
    return zone.IsShown() &&
           zone.ScreenPlacement().Contains(GetScene().Service<Pointer>().Position());
}

// Cards in the hand count only while it is spread out; skills count at any time. With 3 resources
// left, a cost of 4 is unaffordable and a cost of 3 is not.
bool VisualCardSystem::IsUnaffordable(const Card& card) const {
    const bool isOffered = Is<Skill>(&card) || (IsInPlayersHand(card) && !player1SmallHand);
    return isOffered && card.GetModifiedManaCost() > GC().GetPlayer1().GetResourcesThisTurn();
}

// Begins at most one gesture, trying the drag first, then the aim. Whatever an earlier press left
// behind is ended before that, so two gestures never overlap.
void VisualCardSystem::PlayerClickedDownOnCard(Card& card) {
    if (!IsPlayers(card) || !MayMoveNow()) return;
    EndGesture();
    if (CanDragCard(card)) {
        _draggedCard = &card;
        Publish(BeginDraggingCardEvent{.card = &card});
    } else if (CanSelectSourceCard(card)) {
        _sourceCard = &card;
        Publish(BeginSourceCardEvent{.card = &card});
        HighlightCards();
    } else if (IsUnaffordable(card)) {
        // Only the place is noted here. `WatchPointer` shows the prompt once the pointer is
        // dragged away from it, so a mere tap on the card brings no complaint.
        _noManaPress = GetScene().Service<Pointer>().Position();
    }
}

// The rules are asked again on release, because the battle may have moved on since the press.
// `EndGesture` then clears up whatever the move did not, whether or not one was made.
void VisualCardSystem::PlayerClickedUpOnCard(Card& card) {
    if (_draggedCard == &card && MayMoveNow() && CanDragCard(card)) Drop(card);
    if (_sourceCard == &card && MayMoveNow() && CanSelectSourceCard(card)) LetFly(card);
    EndGesture();
    IsInPlayersHand(card) ? ExpandHand() : ShrinkHand();
    HighlightCards();
}

// Three ways out: into the delay zone, onto the board, or back to the hand. A card let go over a
// zone that will not take it goes back, however high it is, because the drop line counts only
// outside the zone.
void VisualCardSystem::Drop(Card& card) {
    // Cleared before anything is published, so that the `EndGesture` which follows does not
    // announce the end of the drag a second time.
    _draggedCard = nullptr;
    Publish(EndDraggingCardEvent{.card = &card});
    const bool overDelayZone = IsCursorInDragZone();
    if (overDelayZone && CanCardBePutIntoDelayedZone(card)) {
        Publish(PlayerPutCardIntoDelayZoneEvent{.card = &card});
    } else if (!overDelayZone && FindViewOf(card)->WorldPosition().y > kDropLine) {
        Publish(CardCastEvent{.card = &card});
        RefreshOncePaid();
    } else {
        RenderHandForPlayer(*card.controllingPlayer);
    }
}

// A card aimed from the hand can still be parked by letting go over the delay zone. Otherwise it
// goes at the card the pointer entered last; with none there, or one the rules refuse, no move is
// made. `_sourceCard` stays set, and `EndGesture` takes the arrow away.
void VisualCardSystem::LetFly(Card& card) {
    if (IsCursorInDragZone() && IsInPlayersHand(card) && CanCardBePutIntoDelayedZone(card)) {
        Publish(PlayerPutCardIntoDelayZoneEvent{.card = &card});
    } else if (CanSelectTargetCard(&card, cardLastEntered.Get())) {
        GC().GetPlayer1().CardTargetACard(card, *cardLastEntered);
        RefreshOncePaid();
    }
}

// The refresh at the release comes before the move is paid for, and would leave cards lit that can
// no longer be afforded. This one comes after.
void VisualCardSystem::RefreshOncePaid() {
    After(kSecondsUntilPaid, [this] { HighlightCards(); });
}

// Whatever has become of the card meanwhile, no card stays stuck to the pointer, and no arrow.
void VisualCardSystem::EndGesture() {
    _noManaPress.reset();
    // The field is emptied before the event goes out, so a listener that leads back here finds no
    // gesture left to end.
    if (Card* card = std::exchange(_draggedCard, nullptr).Get()) {
        Publish(EndDraggingCardEvent{.card = card});
        RenderHandForPlayer(GC().GetPlayer1());
    }
    if (Card* card = std::exchange(_sourceCard, nullptr).Get()) {
        Publish(EndSourceCardEvent{.card = card});
    }
}

void VisualCardSystem::PlayerEnteredCard(Card& card) {
    cardLastEntered = &card;
}

void VisualCardSystem::PlayerExitedCard() {
    cardLastEntered = nullptr;
}

void VisualCardSystem::PlayerClickedBackground() {
    Publish(PlayerClickedOnBackgroundEvent{});
    ShrinkHand();
}

void VisualCardSystem::ShrinkHand() {
    // The old value tells whether the hand was open, so a hand that is already small is not laid
    // out again.
    if (!std::exchange(player1SmallHand, true)) RenderHandForPlayer(GC().GetPlayer1());
}

void VisualCardSystem::ExpandHand() {
    if (!std::exchange(player1SmallHand, false)) return;
    RenderHandForPlayer(GC().GetPlayer1());
    player1HandExpanding = true;
    After(kExpandingSeconds, [this] { player1HandExpanding = false; });
}

void VisualCardSystem::WatchPointer() {
    const auto& pointer = GetScene().Service<Pointer>();
    if (_noManaPress && pointer.IsDraggedFrom(*_noManaPress)) ShowNoManaPrompt();

    // A view that is taken away while it is pressed never hears of the release.
    if (!pointer.IsDown() && (_draggedCard || _sourceCard || _noManaPress)) {
        EndGesture();
        HighlightCards();
    }
}

void VisualCardSystem::ShowNoManaPrompt() {
    // Forgotten at once, or the same press would bring the prompt up again at the next look at the
    // pointer.
    _noManaPress.reset();
    AudioCon().PlaySound("Error");
    GameObject& prompt = *_noManaPrompt;
    prompt.SetActive(true);
    // Drops the timer of an earlier prompt, which would otherwise hide this one before its 3
    // seconds are over.
    CancelTweens(prompt);
    prompt.After(kPromptSeconds, [&prompt] { prompt.SetActive(false); });

    GameObject& gem = *_playerResources1->Object().Parent();
    // A pulse that is still running is left to finish, so that quick presses do not pile up on the
    // gem.
    if (IsTweening(gem)) return;
    TweenScale(gem, 0.5F, 0.4F, {.ease = Ease::OutSine, .loops = 3, .pingPong = true});
}

// A surrender stops the gem in mid-pulse, and it would keep that size in every later battle.
void VisualCardSystem::HideNoManaPrompt() const {
    _noManaPrompt->SetActive(false);
    GameObject& gem = *_playerResources1->Object().Parent();
    CancelTweens(gem);
    gem.SetScale(1);
}

// While a card is being aimed, only it and a usable delayed card are listed; otherwise everything
// the player could drag or aim is.
std::vector<Card*> VisualCardSystem::UsableCards() const {
    const Player& player = GC().GetPlayer1();
    std::vector<Card*> usable;
    const auto consider = [&](Card* card) {
        if (card && (CanDragCard(*card) || CanSelectSourceCard(*card))) usable.push_back(card);
    };
    // The aimed card has to come first, since `HighlightCards` judges the effect by the front of
    // the list.
    if (_sourceCard) usable.push_back(&*_sourceCard);
    consider(player.delayedCard.Get());
    if (_sourceCard) return usable;
    std::ranges::for_each(player.cardsInHand, consider);
    std::ranges::for_each(player.cardsInPlay, consider);
    std::ranges::for_each(player.skills, consider);
    consider(&player.GetHero());
    return usable;
}

// Sends out the whole picture each time rather than changes to it. Outside play that is an empty
// event, with no sources and no targets.
void VisualCardSystem::HighlightCards() {
    UpdateHighlightingEvent highlighting;
    if (GC().GetGameState() != GameState::Playing) return Publish(highlighting);

    highlighting.sourceCards = UsableCards();
    // With nothing being aimed the source is null, `CanSelectTargetCard` refuses each card, and
    // the target list stays empty.
    const auto consider = [&](Card* card) {
        if (CanSelectTargetCard(_sourceCard.Get(), card)) highlighting.targetCards.push_back(card);
    };
    std::ranges::for_each(GC().GetPlayer1().cardsInPlay, consider);
    std::ranges::for_each(GC().GetPlayer2().cardsInPlay, consider);
    consider(&GC().GetPlayer1().GetHero());
    consider(&GC().GetPlayer2().GetHero());
    highlighting.positiveSourceEffect =
        !highlighting.sourceCards.empty() && HelpsItsTarget(*highlighting.sourceCards.front());
    Publish(highlighting);
}

}  // namespace tarnwick
