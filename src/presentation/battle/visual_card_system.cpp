/*
 * Turns battle events into what the scene shows: resource labels, the board picture, hero pieces
 * and camera shakes. Listening starts in OnStart; from then on a setup event prepares the scene, a
 * start event adds the heroes, and an end event closes the current gesture and publishes the exit
 * after a delay. Views are looked up by card in lists of handles, which ResetGame clears along
 * with the objects behind them.
 */
#include "presentation/battle/visual_card_system.h"

#include <fmt/core.h>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

constexpr float kSecondsFromEndToExit = 3.8F;
constexpr int kHeavyHit = 6;
constexpr int kCrushingHit = 12;

template <class View>
View* ViewOf(const std::vector<Handle<View>>& views, const Card* card) {
    for (const Handle<View>& view : views) {
        // An empty handle is skipped before it is dereferenced, so a list may hold entries whose
        // view is gone.
        if (view && view->cardRepresented == card) return &*view;
    }
    return nullptr;
}

}  // namespace

void VisualCardSystem::Describe(Fields& fields) {
    fields.Required("cardCanvasPrefab", cardCanvasPrefab);
    fields.Required("cardOnBoardCanvasPrefab", cardOnBoardCanvasPrefab);
    fields.Required("gameCamera", _gameCamera);
    fields.Required("gameWorld", gameWorld);
    fields.Required("boardItems", _boardItems);
    fields.Required("effects", _effects);
    fields.Required("player1Hand", _player1Hand);
    fields.Required("player2Hand", _player2Hand);
    fields.Required("playerResources1", _playerResources1);
    fields.Required("playerResources2", _playerResources2);
    fields.Required("noManaPrompt", _noManaPrompt);
    fields.Required("boardImage", _boardImage);
    fields.Required("boardImages", boardImages);
    fields.Required("cardBackImages", _cardBackImages);
    fields.Required("damageFXPrefabs", _damageFXPrefabs);
    fields.Required("defaultCharacterDeathAnimation", _defaultCharacterDeathAnimation);
    fields.Required("heroDeathEffectPrefab", _heroDeathEffectPrefab);
    fields.Required("positiveEffectAnimationPrefab", _positiveEffectAnimationPrefab);
    fields.Required("negativeEffectAnimationPrefab", _negativeEffectAnimationPrefab);
}

void VisualCardSystem::Offer(Operations& operations) {
    operations("PlayerClickedBackground", &VisualCardSystem::PlayerClickedBackground);
}

void VisualCardSystem::OnStart() {
    Listen<&VisualCardSystem::OnGameSetup>();
    Listen<&VisualCardSystem::OnGameStarted>();
    Listen<&VisualCardSystem::OnGameEnded>();
    Listen<&VisualCardSystem::OnResourcesRefreshed>();
    Listen<&VisualCardSystem::OnCharacterDamaged>();
    ListenToZones();
}

void VisualCardSystem::OnUpdate(float /*seconds*/) {
    FollowScreenSize();
    WatchPointer();
}

void VisualCardSystem::ResetGame() {
    CancelTweens(*this);
    for (const Handle<GameObject>& holder : {_boardItems, _effects, _player1Hand, _player2Hand}) {
        holder->DestroyChildren();
    }
    // The lists hold only handles, so destroying the objects does not shorten them; uncleared,
    // dead entries would remain into the next battle.
    _allCardCanvases.clear();
    _allCardOnBoardCanvases.clear();
    _draggedCard = _sourceCard = nullptr;
    _noManaPress.reset();
    player1HandExpanding = false;
}

void VisualCardSystem::OnGameSetup(const SetupGameEvent& setup) {
    // Steps to the next card back at each setup and wraps round: with three images the index goes
    // 0, 1, 2, 0. There must be at least one image, as the remainder by zero is undefined.
    _currentCardBack = (_currentCardBack + 1) % Count(_cardBackImages);
    player1SmallHand = true;
    DrawResources(GC().GetPlayer2());
    DrawResources(GC().GetPlayer1());
    _boardImage->picture = boardImages.at(setup.boardInt);
    HideNoManaPrompt();
}

void VisualCardSystem::OnGameStarted(const GameStartedEvent& /*start*/) {
    if (GC().GetGameState() != GameState::Playing) return;
    CreatePiece(GC().GetPlayer1().GetHero()).AnimateToBoardPosition(true);
    CreatePiece(GC().GetPlayer2().GetHero()).AnimateToBoardPosition(true);
}

void VisualCardSystem::OnGameEnded(const GameEndedEvent& end) {
    EndGesture();
    HideNoManaPrompt();
    ShrinkHand();
    HighlightCards();
    // The result is worked out now and kept in the lambda, because the event is only a reference
    // and may be gone when the delay ends.
    After(kSecondsFromEndToExit, [this, result = BattleResult(end)] {
        Publish(GameExitedEvent{{}, result});
    });
}

void VisualCardSystem::OnResourcesRefreshed(const ResourcesChangedEvent& change) {
    DrawResources(*change.player);
}

void VisualCardSystem::DrawResources(const Player& player) const {
    (player.IsPlayer1() ? _playerResources1 : _playerResources2)
        ->SetText(
            fmt::format("{}/{}", player.GetResourcesThisTurn(), player.GetMaxResourcesThisTurn()));
}

void VisualCardSystem::OnCharacterDamaged(const CharacterDamagedEvent& hit) {
    // The stronger test comes first and returns, since a hit of 12 would pass the weaker one too.
    // Hits of 6 to 11 get the mild shake, and 5 or less none.
    if (hit.amount >= kCrushingHit) return _gameCamera->Shake(0.7F, 8);
    if (hit.amount >= kHeavyHit) _gameCamera->Shake(0.25F, 4);
}

CardCanvas* VisualCardSystem::GetCardCanvasForCard(const Card* card) const {
    return ViewOf(_allCardCanvases, card);
}

CardOnBoardCanvas* VisualCardSystem::GetCardOnBoardCanvasForCard(const Card* card) const {
    return ViewOf(_allCardOnBoardCanvases, card);
}

// Searches the hand and delay zone views, then the pieces, then the views that have just left a
// hand, so a card's current view wins over its old one. Gives null if none matches.
GameObject* VisualCardSystem::FindViewOf(const Card& card) const {
    const CardView* view = GetCardCanvasForCard(&card);
    if (!view) view = GetCardOnBoardCanvasForCard(&card);
    if (!view) view = ViewOf(_justLeftHand, &card);
    return view ? &view->Object() : nullptr;
}

GameObject& VisualCardSystem::PlayEffect(const Template& effect, Vec2 position) const {
    // The copy goes under the effects holder, whose children ResetGame destroys, so an effect
    // still playing does not outlast its battle.
    return effect.CloneAt(*_effects, position);
}

const Template& VisualCardSystem::GetFXForDamageType(DamageType damageType) const {
    // Entry 0 is the default, so types are shifted by one. With four entries, type 2 takes entry
    // 3, while type 3 would need entry 4 and falls back to entry 0. An empty list makes the lookup
    // throw.
    const int entry = static_cast<int>(damageType) + 1;
    return *_damageFXPrefabs.at(entry < Count(_damageFXPrefabs) ? entry : 0);
}

const Template& VisualCardSystem::GetEffectBurst(bool harmful) const {
    return harmful ? *_negativeEffectAnimationPrefab : *_positiveEffectAnimationPrefab;
}

}  // namespace tarnwick
