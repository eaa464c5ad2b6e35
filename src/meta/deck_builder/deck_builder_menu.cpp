// The deck builder's three areas, and the moves between them.

#include "meta/deck_builder/deck_builder_menu.h"

#include "engine/battle/game_control.h"
#include "engine/cards/skill.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_filters.h"
#include "meta/shared/card_grid.h"
#include "meta/shared/deck_views.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"
#include "presentation/audio/audio_control.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

// These three must agree with the numbers that a drag reports in `areaDraggedFrom` and
// `areaDraggedOver`; `AcceptsDrop` and `Drop` depend on them.
constexpr int kSkillArea = 1;
constexpr int kCollectionArea = 2;
constexpr int kDeckArea = 3;

constexpr int kFramesBeforeCollection = 2;
/// The tap that moves a card reaches the hero menu too, which zooms it.
constexpr float kPauseBeforeHidingZoom = 0.01F;

// Channels run from 0 to 1, so 160 of 255 is about 0.63, for green and for alpha alike.
constexpr Color kHintColor{0, 160.0F / 255, 1, 160.0F / 255};
constexpr float kHintDelay = 0.15F;
constexpr float kSkillHintSeconds = 0.15F;
constexpr float kDeckHintSeconds = 0.3F;

// Starts fully transparent and fades in only after the delay, so a drag shorter than 0.15 seconds
// shows no hint. The deck's hint is complete after 0.15 + 0.3 = 0.45 seconds, the skills' after
// 0.3.
void ShowHint(Image& hint, float seconds) {
    hint.Object().SetActive(true);
    hint.color = kHintColor.WithAlpha(0);
    TweenColor(hint, kHintColor, seconds, {.delay = kHintDelay});
}

void HideHint(Image& hint) {
    // A fade that is still waiting or running would otherwise go on changing the colour of the
    // hidden image, and could clash with the fade of the next drag.
    CancelTweens(hint.Object());
    hint.Object().SetActive(false);
}

}  // namespace

void DeckBuilderMenu::Describe(Fields& fields) {
    CardMovingMenu::Describe(fields);
    fields.Required("collection", collection);
    fields.Required("deckList", deckList);
    fields.Required("skillRow", skillRow);
    fields.Required("filters", _filters);
    fields.Required("skillTargetImage", _skillTargetImage);
    fields.Required("deckTargetImage", _deckTargetImage);
    fields.Required("normalDeckSprite", _normalDeckSprite);
    fields.Required("emptyDeckSprite", _emptyDeckSprite);
    fields.Required("savedDeckImages", _savedDeckImages);
}

void DeckBuilderMenu::Offer(Operations& operations) {
    operations("OnFiltersChanged", &DeckBuilderMenu::OnFiltersChanged);
    operations("PressButtonDeck", &DeckBuilderMenu::PressButtonDeck);
    operations("PressDeckCount", &DeckBuilderMenu::PressDeckCount);
}

void DeckBuilderMenu::OnStart() {
    CardMovingMenu::OnStart();
    Listen<&DeckBuilderMenu::OnSlotClicked>();
    Listen<&DeckBuilderMenu::OnCardClicked>();
}

// This is the hero menu's own object, not a copy, so a change made through it changes the hero's
// cards at once.
HeroCards& DeckBuilderMenu::Cards() const {
    return MS().heroMenu->cards;
}

std::string DeckBuilderMenu::Localised(const std::string& text) const {
    return MS().GetLocalizedString(text);
}

void DeckBuilderMenu::Notify(const std::string& text) const {
    Publish(NotificationShownEvent{.notificationText = text});
}

void DeckBuilderMenu::HideExpandedCard() {
    MS().heroMenu->HideExpandedCard();
}

void DeckBuilderMenu::ShowMenu() {
    Object().SetActive(true);
    DrawDeckList();
    DrawSkillList();
    collection->pageNumber = 0;
    AfterFrames(kFramesBeforeCollection, [this] { DrawCardList(); });
    Publish(DeckBuilderMenuOpenedEvent{});
    // Also hides both target hints, in case an earlier drag left one showing.
    StopDragging();
    AudioCon().PlayMusic();
}

void DeckBuilderMenu::RenderLists() {
    DrawCardList();
    DrawDeckList();
    DrawSkillList();
}

void DeckBuilderMenu::DrawCardList() {
    collection->ShowCards(_filters->Passing(Cards().FreeCopies()));
}

void DeckBuilderMenu::DrawDeckList() {
    deckList->ShowDeck(Cards().cardsInDeck);
    DrawSavedDecks();
}

void DeckBuilderMenu::DrawSkillList() {
    skillRow->ShowSkills(Cards().skillsEquipped);
}

void DeckBuilderMenu::OnFiltersChanged() {
    // The new filters may leave fewer pages than the one now open, so the collection goes back to
    // its first page.
    collection->pageNumber = 0;
    DrawCardList();
}

// Double taps and drops all come through here. An equipped skill is taken out even when
// `removeCard` is false, so a double tap on it unequips it, while other cards go in unless the
// caller asks for removal.
void DeckBuilderMenu::MoveCard(Card& card, bool removeCard) {
    HeroCards& cards = Cards();
    const bool takeOut = removeCard || Contains(cards.skillsEquipped, &card);
    // When nothing could be removed or added, this leaves before any event, redraw or save. Past
    // this line the lists have changed, so listeners to the event below already see the new state.
    if (!(takeOut ? Remove(cards.ListFor(card), &card) : PutIn(card))) return;

    Publish(CardMovedInDeckBuilderEvent{.card = &card});
    RenderLists();
    MS().heroMenu->SaveHeroProgress();
    After(kPauseBeforeHidingZoom, [this] { HideExpandedCard(); });
    // Checked after each successful move, not only after removals from the deck, so moving a skill
    // while the deck is empty brings the notice up as well.
    if (cards.cardsInDeck.empty()) {
        Notify(
            "You have no cards remaining in your deck. Make sure you add several before your next "
            "battle!");
    }
}

// Returns false with the lists unchanged when no copy is free or the skill slots are full; only
// the second case tells the player why.
bool DeckBuilderMenu::PutIn(Card& card) {
    HeroCards& cards = Cards();
    if (!Contains(cards.FreeCopies(), &card)) return false;
    if (Is<Skill>(&card) && Count(cards.skillsEquipped) >= HeroCards::kMaxSkills) {
        // The text spells out the number itself, so it has to be changed together with
        // `HeroCards::kMaxSkills`.
        Notify(Localised(
            "You already have 3 skills enabled. Remove one of them before adding another."));
        return false;
    }
    cards.ListFor(card).push_back(&card);
    // Goes out for skills too, and before the `CardMovedInDeckBuilderEvent` that `MoveCard`
    // publishes.
    Publish(PlayerPutCardInDeckEvent{.card = &card});
    return true;
}

// Here the event already stands for a complete double tap, so the tap counting of `OnCardClicked`
// is not needed.
void DeckBuilderMenu::OnSlotClicked(const PlayerClickedCardSlotEvent& doubleTap) {
    if (Object().IsShown()) MoveCard(*doubleTap.card, /*removeCard=*/true);
}

// A row of the deck has no view to name here: it counts its own double taps.
void DeckBuilderMenu::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    if (GC().GetGameState() != GameState::Menu || !Object().IsShown()) return;
    const bool onCollection = tap.cardCanvas && MS().heroMenu->expandedCard != tap.cardCanvas;
    // Taps on the hero menu's zoomed card, or with no view at all, leave before the counting and
    // so cannot serve as the first half of a double tap.
    if (!onCollection && !tap.cardOnBoardCanvas) return;
    if (!IsSecondTap()) return AwaitSecondTap();
    ForgetFirstTap();
    MoveCard(*tap.card, /*removeCard=*/false);
}

// From the collection, a skill may go only to the skill row and another card only to the deck.
// From those two areas a card may go only back to the collection, so a move from skill row to
// deck, or within one area, is refused.
bool DeckBuilderMenu::AcceptsDrop(const Card& card) const {
    if (areaDraggedFrom == kCollectionArea) {
        return areaDraggedOver == (Is<Skill>(&card) ? kSkillArea : kDeckArea);
    }
    return areaDraggedOver == kCollectionArea &&
           (areaDraggedFrom == kSkillArea || areaDraggedFrom == kDeckArea);
}

void DeckBuilderMenu::Drop(Card& card) {
    // `AcceptsDrop` allows the skill row or the deck only for cards from the collection, so a
    // target other than the collection means adding the card.
    MoveCard(card, /*removeCard=*/areaDraggedOver == kCollectionArea);
}

void DeckBuilderMenu::DraggingCard(Card& card, const CardCanvas* view) {
    CardMovingMenu::DraggingCard(card, view);
    if (!Is<Skill>(&card)) {
        // A drag from a row of the deck comes without a view, and such a card needs no hint
        // towards the deck it is already in.
        if (view) ShowHint(*_deckTargetImage, kDeckHintSeconds);
    } else if (!Contains(Cards().skillsEquipped, &card)) {
        // Equipped skills get no hint, because the only place that accepts them is the collection.
        ShowHint(*_skillTargetImage, kSkillHintSeconds);
    }
}

void DeckBuilderMenu::StopDragging() {
    CardMovingMenu::StopDragging();
    HideHint(*_skillTargetImage);
    HideHint(*_deckTargetImage);
}

}  // namespace tarnwick
