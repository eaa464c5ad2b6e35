// Where `VisualCardSystem` puts its views.

#include <utility>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

constexpr float kParkedScale = 0.3F;
constexpr float kParkSeconds = 0.4F;
constexpr float kSidePieceScale = 0.7F;
constexpr float kSigilStep = 40;
constexpr int kSkillAnchors = 3;
constexpr float kSecondSkillTier = 48;
constexpr float kFirstSkillTierRise = 12;

// Mirrors offsets for the two sides: a step of 40 is +40 for player 1 and -40 for the opponent.
float SideOf(const Player& player) {
    return player.IsPlayer1() ? 1 : -1;
}

}  // namespace

// Fills the player's number into a path below `gameWorld`: "PlayerDeckPos{}" becomes
// "PlayerDeckPos1" for player 1 and "PlayerDeckPos2" for the other.
GameObject& VisualCardSystem::AnchorOf(std::string_view path, const Player& player) const {
    return gameWorld->At(ReplaceAll(std::string(path), "{}", player.IsPlayer1() ? "1" : "2"));
}

// The hands keep to the screen's corners, and the rows use what width there is.
void VisualCardSystem::FollowScreenSize() {
    const Vec2 size = GetScene().ScreenSize();
    // Stores the new size and compares the old one in a single step, so a call with an unchanged
    // size costs next to nothing.
    if (std::exchange(_laidOutScreenSize, size) == size) return;
    for (const Player* player : {&GC().GetPlayer1(), &GC().GetPlayer2()}) {
        RenderHandForPlayer(*player);
        RenderCardsOnBoardForPlayer(*player);
    }
}

// Lays out the delayed card along with the hand, so callers need only this one call when a card
// moves between the two. Cards without a view are passed over.
void VisualCardSystem::RenderHandForPlayer(const Player& player) const {
    // The opponent's hand is always small; `player1SmallHand` matters for player 1 alone.
    const bool small = player1SmallHand || !player.IsPlayer1();
    const GameObject& anchor =
        AnchorOf(small ? "PlayerSmallHandPos{}" : "PlayerLargeHandPos{}", player);
    // Each card slips beneath those before it, so the first ends up on top.
    for (const Card* card : player.cardsInHand) {
        if (CardCanvas* view = GetCardCanvasForCard(card))
            view->AnimateToHandPosition(small, anchor);
    }

    CardCanvas* parked = GetCardCanvasForCard(player.delayedCard.Get());
    // A card that is being dragged out of the zone must follow the pointer, not glide back.
    if (!parked || parked->isBeingDragged) return;
    const GameObject& zone = AnchorOf("DelayZoneCanvas/Player{}DelayZone", player);
    parked->AnimateTo({zone.WorldPosition(), 0, kParkedScale * zone.scale.x}, kParkSeconds);
}

void VisualCardSystem::RenderCardsOnBoardForPlayer(const Player& player) const {
    for (const Card* creature : player.cardsInPlay) {
        if (auto* piece = GetCardOnBoardCanvasForCard(creature))
            piece->AnimateToBoardPosition(false);
    }
}

// The first sigil sits on the anchor and each later one 40 further along: from x = 100, player 1's
// stand at 100, 140 and 180, the opponent's at 100, 60 and 20.
void VisualCardSystem::RenderSigilsForPlayer(const Player& player) const {
    Vec2 position = AnchorOf("PlayerSigilPos{}", player).WorldPosition();
    for (const Card* sigil : player.sigilsInPlay) {
        PlaceBesideHero(sigil, position);
        position.x += SideOf(player) * kSigilStep;
    }
}

// More skills than there are anchors zigzag in two tiers between the first anchor and the last. The
// first tier rises a little towards the board, so that the badges of neighbours keep apart.
void VisualCardSystem::RenderSkillsForPlayer(const Player& player) const {
    // Anchors are numbered from 1, while the skills are counted from 0.
    const auto anchor = [&](int number) {
        return AnchorOf("Player{}SkillPos" + std::to_string(number), player).WorldPosition();
    };
    const int count = Count(player.skills);
    for (int i = 0; i < count; ++i) {
        if (count <= kSkillAnchors) {
            PlaceBesideHero(player.skills[i], anchor(i + 1));
            continue;
        }
        // More than three skills get here, so the divisor is at least 3. Five skills stand at 0,
        // 0.25, 0.5, 0.75 and 1 of the way, with rises of 12, -36, 12, -36 and 12, mirrored for
        // the opponent.
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        const float rise =
            i % 2 == 0 ? kFirstSkillTierRise : kFirstSkillTierRise - kSecondSkillTier;
        const Vec2 tier{0, SideOf(player) * rise};
        PlaceBesideHero(player.skills[i], Lerp(anchor(1), anchor(kSkillAnchors), along) + tier);
    }
}

void VisualCardSystem::RenderWeaponForPlayer(const Player& player) const {
    PlaceBesideHero(player.currentWeapon.Get(),
                    AnchorOf("PlayerWeaponPos{}", player).WorldPosition());
}

// Shared by sigils, skills and the weapon. Where no piece is found, nothing moves.
void VisualCardSystem::PlaceBesideHero(const Card* card, Vec2 position) const {
    CardOnBoardCanvas* piece = GetCardOnBoardCanvasForCard(card);
    if (piece) piece->AnimateTo({position, 0, kSidePieceScale}, Ease::OutSine);
}

}  // namespace tarnwick
