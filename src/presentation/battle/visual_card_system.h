#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/base_game_system.h"
#include "engine/core/battle_events.h"
#include "engine/core/screen_services.h"
#include "platform/scene/game_object.h"

namespace tarnwick {

class Camera;
class CardCanvas;
class CardOnBoardCanvas;
class Image;
class Label;
class Template;
struct Picture;

/// The battle view: a card face for every card in a hand or a delay zone, a piece for everything
/// on the board, and the rules by which the player's touches become moves.
class VisualCardSystem : public BaseGameSystem, public BattleView {
public:
    const Template* cardCanvasPrefab = nullptr;
    const Template* cardOnBoardCanvasPrefab = nullptr;
    /// Holds the named anchors of the layout.
    Handle<GameObject> gameWorld;
    std::vector<const Picture*> boardImages;

    bool player1SmallHand = true;
    /// True for a moment after the hand has opened, while a tap on it zooms nothing.
    bool player1HandExpanding = false;
    /// The card under the pointer.
    Handle<Card> cardLastEntered;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    // The views (visual_card_system.cpp)

    void ResetGame() override;
    /// The card's view in a hand or a delay zone, or null.
    CardCanvas* GetCardCanvasForCard(const Card* card) const;
    CardOnBoardCanvas* GetCardOnBoardCanvasForCard(const Card* card) const;
    /// Either of those two, or the view that the card had when it left a hand in this very frame.
    GameObject* FindViewOf(const Card& card) const;

    /// A copy of an effect at a point of the world. It ends by its own `Lifetime`.
    GameObject& PlayEffect(const Template& effect, Vec2 position) const;
    const Template& GetFXForDamageType(DamageType damageType) const;
    const Template& GetEffectBurst(bool harmful) const;

    // The layout (battle_layout.cpp)

    /// The anchor at `path`, in which "{}" stands for the player's number.
    GameObject& AnchorOf(std::string_view path, const Player& player) const;
    void RenderHandForPlayer(const Player& player) const;
    void RenderCardsOnBoardForPlayer(const Player& player) const;
    void RenderSigilsForPlayer(const Player& player) const;

    // The player's input (battle_input.cpp)

    static bool CanDragCard(const Card& card);
    static bool CanSelectSourceCard(const Card& card);
    static bool CanSelectTargetCard(const Card* source, const Card* target);
    static bool CanCardBePutIntoDelayedZone(const Card& card);

    void PlayerClickedDownOnCard(Card& card);
    /// `card` is the one that was pressed, wherever the pointer is now.
    void PlayerClickedUpOnCard(Card& card);
    void PlayerEnteredCard(Card& card);
    void PlayerExitedCard();
    void PlayerClickedBackground();
    void HighlightCards() override;
    void ShrinkHand();

private:
    void OnStart() override;
    void OnUpdate(float seconds) override;
    void OnGameSetup(const SetupGameEvent& setup);
    void OnGameStarted(const GameStartedEvent& start);
    void OnGameEnded(const GameEndedEvent& end);
    void OnResourcesRefreshed(const ResourcesChangedEvent& change);
    void OnCharacterDamaged(const CharacterDamagedEvent& hit);
    void DrawResources(const Player& player) const;

    // Cards that come and go (battle_zones.cpp)
    void ListenToZones();
    void OnCardDrawn(const CardDrawnEvent& draw);
    void OnCardReturnedToHand(const CardReturnedToHandEvent& event);
    void OnCardPutIntoDelayZone(const CardPutIntoDelayZoneEvent& event);
    void OnCreatureSummoned(const CreatureSummonedEvent& summon);
    void OnWeaponEquipped(const WeaponEquippedEvent& equip);
    void OnSkillEquipped(const SkillEquippedEvent& equip);
    void OnSigilInscribed(const SigilInscribedEvent& inscription);
    void OnCardCast(const CardCastEvent& cast);
    void OnCardRemovedFromHand(const CardRemovedFromHandEvent& event);
    void OnCardRemoveFromDelayZone(const CardRemovedFromDelayZoneEvent& event);
    template <class Event>
    void OnCardLeftPlay(const Event& event);
    void OnCardDestroyed(const CardDestroyedEvent& death);
    void CreateHandCard(Card& card);
    CardCanvas& CreateCardView(Card& card, GameObject& parent, int cardBack);
    CardOnBoardCanvas& CreatePiece(Card& card);
    void RemoveCardView(const Card& card);
    void RemovePiece(const Card& card);

    void FollowScreenSize();
    void RenderSkillsForPlayer(const Player& player) const;
    void RenderWeaponForPlayer(const Player& player) const;
    void PlaceBesideHero(const Card* card, Vec2 position) const;

    void WatchPointer();
    bool MayMoveNow() const;
    bool IsCursorInDragZone() const;
    bool IsUnaffordable(const Card& card) const;
    void Drop(Card& card);
    void LetFly(Card& card);
    void RefreshOncePaid();
    void EndGesture();
    void ExpandHand();
    void ShowNoManaPrompt();
    void HideNoManaPrompt() const;
    std::vector<Card*> UsableCards() const;

    Handle<Camera> _gameCamera;
    Handle<GameObject> _boardItems;
    Handle<GameObject> _effects;
    Handle<GameObject> _player1Hand;
    Handle<GameObject> _player2Hand;
    Handle<Label> _playerResources1;
    Handle<Label> _playerResources2;
    Handle<GameObject> _noManaPrompt;
    Handle<Image> _boardImage;
    std::vector<const Picture*> _cardBackImages;
    /// The default effect, and then one for each `DamageType`.
    std::vector<const Template*> _damageFXPrefabs;
    const Template* _defaultCharacterDeathAnimation = nullptr;
    const Template* _heroDeathEffectPrefab = nullptr;
    const Template* _positiveEffectAnimationPrefab = nullptr;
    const Template* _negativeEffectAnimationPrefab = nullptr;

    std::vector<Handle<CardCanvas>> _allCardCanvases;
    std::vector<Handle<CardOnBoardCanvas>> _allCardOnBoardCanvases;
    /// These empty themselves at the end of the frame.
    std::vector<Handle<CardCanvas>> _justLeftHand;
    int _currentCardBack = 0;
    Vec2 _laidOutScreenSize;

    Handle<Card> _draggedCard;
    Handle<Card> _sourceCard;
    /// Where on the screen a card was pressed that the player cannot afford.
    std::optional<Vec2> _noManaPress;
};

}  // namespace tarnwick
