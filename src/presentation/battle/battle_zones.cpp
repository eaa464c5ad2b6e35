// How `VisualCardSystem` follows cards from zone to zone with their views.

#include "engine/battle/player.h"
#include "platform/graphics/camera.h"
#include "platform/screens/template.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

/// A piece that has vanished lives on this long, so that the blow that felled it still shows.
constexpr float kAfterlifeSeconds = 0.4F;
// Views start at these sizes, and the layout animates them from there. Pieces beside the hero are
// already at their final 0.7, so they only glide.
constexpr float kNewCardScale = 0.3F;
constexpr float kNewPieceScale = 0.7F;

}  // namespace

// A weapon leaves its slot unannounced when it goes to the hand, to the deck or out of the game.
template <class Event>
void VisualCardSystem::OnCardLeftPlay(const Event& event) {
    // A card without a piece is passed over, so several of these events may arrive for the same
    // card.
    RemovePiece(*event.card);
}

// One template handler serves the four ways of leaving play, and each kind of event needs its own
// instance here.
void VisualCardSystem::ListenToZones() {
    Listen<&VisualCardSystem::OnCardDrawn>();
    Listen<&VisualCardSystem::OnCardReturnedToHand>();
    Listen<&VisualCardSystem::OnCardPutIntoDelayZone>();
    Listen<&VisualCardSystem::OnCreatureSummoned>();
    Listen<&VisualCardSystem::OnWeaponEquipped>();
    Listen<&VisualCardSystem::OnSkillEquipped>();
    Listen<&VisualCardSystem::OnSigilInscribed>();
    Listen<&VisualCardSystem::OnCardCast>();
    Listen<&VisualCardSystem::OnCardRemovedFromHand>();
    Listen<&VisualCardSystem::OnCardRemoveFromDelayZone>();
    Listen<&VisualCardSystem::OnCardLeftPlay<CardRemovedFromBoardEvent>>();
    Listen<&VisualCardSystem::OnCardLeftPlay<CardDiscardedEvent>>();
    Listen<&VisualCardSystem::OnCardLeftPlay<CardPutIntoDeckEvent>>();
    Listen<&VisualCardSystem::OnCardLeftPlay<CardRemovedFromGameEvent>>();
    Listen<&VisualCardSystem::OnCardDestroyed>();
}

void VisualCardSystem::OnCardDrawn(const CardDrawnEvent& draw) {
    CreateHandCard(*draw.card);
}

void VisualCardSystem::OnCardReturnedToHand(const CardReturnedToHandEvent& event) {
    // The card may come from the board, where its piece would otherwise stay behind beside the new
    // view in the hand.
    RemovePiece(*event.card);
    CreateHandCard(*event.card);
}

// A card that is fetched from the deck is announced twice, the first time before it is in the hand.
void VisualCardSystem::CreateHandCard(Card& card) {
    const Player& owner = *card.controllingPlayer;
    if (!Contains(owner.cardsInHand, &card)) return;
    CardCanvas& view =
        CreateCardView(card, owner.IsPlayer1() ? *_player1Hand : *_player2Hand, _currentCardBack);
    // The view starts at the deck, and the layout below makes it glide to the hand. This holds for
    // a card returned from the board as well.
    view.Object().SetWorldPosition(AnchorOf("PlayerDeckPos{}", owner).WorldPosition());
    RenderHandForPlayer(owner);
}

void VisualCardSystem::OnCardPutIntoDelayZone(const CardPutIntoDelayZoneEvent& event) {
    // Looked up first, because `CreateCardView` takes any earlier view of the card off the list.
    const GameObject* before = FindViewOf(*event.card);
    CardCanvas& view = CreateCardView(*event.card, *_boardItems, _currentCardBack + 1);
    if (before) view.Object().SetWorldPosition(before->WorldPosition());
    RenderHandForPlayer(*event.card->controllingPlayer);
}

// Replaces an earlier view of the card, so that it never has two. The caller has to place the new
// one.
CardCanvas& VisualCardSystem::CreateCardView(Card& card, GameObject& parent, int cardBack) {
    RemoveCardView(card);
    auto& view = cardCanvasPrefab->Clone<CardCanvas>(parent);
    view.Object().name = "CC - " + card.GetCardName();
    view.Object().SetScale(kNewCardScale);
    // The number wraps round: with four images, back 4 shows image 0. The list must not be empty,
    // as its length is the divisor.
    view.cardBackSprite = _cardBackImages[cardBack % Count(_cardBackImages)];
    view.RenderCard(card);
    _allCardCanvases.emplace_back(&view);
    return view;
}

// Replaces an earlier piece in the same way, except a hero's, which `RemovePiece` leaves alone.
// Each handler that calls this follows with the layout that gives the piece its place.
CardOnBoardCanvas& VisualCardSystem::CreatePiece(Card& card) {
    RemovePiece(card);
    auto& piece = cardOnBoardCanvasPrefab->Clone<CardOnBoardCanvas>(*_boardItems);
    piece.Object().name = "COBC - " + card.GetCardName();
    piece.Object().SetScale(kNewPieceScale);
    piece.RenderCard(card);
    _allCardOnBoardCanvases.emplace_back(&piece);
    return piece;
}

void VisualCardSystem::OnCreatureSummoned(const CreatureSummonedEvent& summon) {
    CreatePiece(*summon.creature);
    // The row is laid out only now that the piece exists, since the layout skips creatures without
    // one.
    RenderCardsOnBoardForPlayer(*summon.creature->controllingPlayer);
}

void VisualCardSystem::OnWeaponEquipped(const WeaponEquippedEvent& equip) {
    const Player& owner = *equip.card->controllingPlayer;
    CreatePiece(*equip.card);
    RenderWeaponForPlayer(owner);
    owner.GetHero().PublishStatusChanged();
}

void VisualCardSystem::OnSkillEquipped(const SkillEquippedEvent& equip) {
    CreatePiece(*equip.card);
    RenderSkillsForPlayer(*equip.card->controllingPlayer);
}

void VisualCardSystem::OnSigilInscribed(const SigilInscribedEvent& inscription) {
    CreatePiece(*inscription.card);
    RenderSigilsForPlayer(*inscription.player);
    inscription.card->controllingPlayer->GetHero().PublishStatusChanged();
}

void VisualCardSystem::OnCardCast(const CardCastEvent& cast) {
    // Only hidden for now; the view is removed when the card is reported gone from the hand or the
    // delay zone.
    if (CardCanvas* view = GetCardCanvasForCard(cast.card)) view->Object().SetActive(false);
}

void VisualCardSystem::OnCardRemovedFromHand(const CardRemovedFromHandEvent& event) {
    // Sweeps out handles that have become empty, so the list does not grow with each card that
    // leaves.
    std::erase(_justLeftHand, Handle<CardCanvas>());
    // Has to be noted before `RemoveCardView`, after which the lookup no longer finds the view.
    _justLeftHand.emplace_back(GetCardCanvasForCard(event.card));
    RemoveCardView(*event.card);
    RenderHandForPlayer(*event.card->controllingPlayer);
}

void VisualCardSystem::OnCardRemoveFromDelayZone(const CardRemovedFromDelayZoneEvent& event) {
    RemoveCardView(*event.card);
}

// A hero's piece stays on the board and gets a shake and an extra effect; any other piece is
// removed. The usual death effect plays for both. A card without a piece dies unseen.
void VisualCardSystem::OnCardDestroyed(const CardDestroyedEvent& death) {
    const CardOnBoardCanvas* piece = GetCardOnBoardCanvasForCard(death.card);
    if (!piece) return;
    // Read while the piece is still listed and in place, for the effects are played after it may
    // have been removed.
    const Vec2 position = piece->Object().WorldPosition();
    if (Is<Hero>(death.card)) {
        _gameCamera->Shake(0.7F, 8);
        PlayEffect(*_heroDeathEffectPrefab, position);
    } else {
        RemovePiece(*death.card);
    }
    PlayEffect(*_defaultCharacterDeathAnimation, position);
}

void VisualCardSystem::RemoveCardView(const Card& card) {
    CardCanvas* view = GetCardCanvasForCard(&card);
    if (!view) return;
    Remove(_allCardCanvases, view);
    view->Object().SetActive(false);
    view->Object().Destroy();
}

// Heroes are left alone, so their pieces last as long as the battle needs them. Anything else is
// hidden at once, while its object lives on for 0.4 seconds.
void VisualCardSystem::RemovePiece(const Card& card) {
    CardOnBoardCanvas* piece = GetCardOnBoardCanvasForCard(&card);
    if (!piece || Is<Hero>(&card)) return;
    Remove(_allCardOnBoardCanvases, piece);
    piece->Object().SetActive(false);
    piece->Object().DestroyAfter(kAfterlifeSeconds);
    // Both rows are laid out again whatever kind of card has gone, so that a gap in either one
    // closes.
    RenderCardsOnBoardForPlayer(*card.controllingPlayer);
    RenderSigilsForPlayer(*card.controllingPlayer);
}

}  // namespace tarnwick
