/*
 * Turns a chosen move into gestures on the battle screen and checks that the game took it. The
 * screen is first left to settle and cleared of whatever covers the board; then a pass taps the
 * end of turn, while any other move drags the card from the hand or board to its destination.
 */
#include "rig/play/hand.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {
namespace {

/// Long enough for any card to have slid to its place.
constexpr float kSettlingSeconds = 1;

const VisualCardSystem& Views(Driver& driver) {
    return Required(driver.Central().cs);
}

GameObject& ViewOf(Driver& driver, const Card& card) {
    if (GameObject* view = Views(driver).FindViewOf(card)) return *view;
    throw std::runtime_error(card.uniqueID + " is not on the screen");
}

Vec2 Destination(Driver& driver, const Move& move) {
    if (move.kind == Move::Kind::Aim) return PointOnCard(driver, *move.target);
    // A card without a target is dropped at mid-width and 0.6 of the height: (500, 300) on a
    // screen of 1000 by 500.
    if (move.kind == Move::Kind::Cast) return driver.GetScene().ScreenSize() * Vec2{0.5F, 0.6F};
    return Views(driver)
        .AnchorOf("DelayZoneCanvas/Player{}DelayZone", driver.GC().GetPlayer1())
        .ScreenPosition();
}

/// Puts the open hand and the zoomed card away, which lie over the board.
void ClearTheView(Driver& driver) {
    if (Views(driver).player1SmallHand && !driver.Find("Zoom/ExpandedCard")) return;
    driver.Tap("Battle/Board");
    driver.Wait(kSettlingSeconds);
}

void Drag(Driver& driver, const Move& move) {
    driver.Press(PointOnCard(driver, *move.card));
    driver.MoveTo(driver.GetScene().ScreenSize() * Vec2{0.5F, 0.9F});
    // The destination is worked out only now, with the card already picked up and moved.
    driver.MoveTo(Destination(driver, move));
    driver.Step();
    driver.Release();
}

bool WasTaken(const GameControl& gc, Move::Kind kind, const Handle<Card>& card) {
    // A parked card shows up as the delayed card. Other moves show in that the game stops
    // accepting moves or the turn has passed on.
    if (kind == Move::Kind::Park) return gc.GetPlayer1().delayedCard == card;
    return !gc.AcceptsMoves() || !gc.GetPlayer1().isCurrentPlayer();
}

}  // namespace

Vec2 PointOnCard(Driver& driver, const Card& card) {
    return driver.Reach(ViewOf(driver, card));
}

void CarryOut(Driver& driver, const Move& move) {
    // Card and name are taken before the gesture, so that the check and the error message can
    // still use them afterwards. A null card stands for a pass.
    const Handle<Card> card = move.card;
    const std::string name = card ? "playing " + card->uniqueID : "ending the turn";
    driver.Wait(kSettlingSeconds);
    ClearTheView(driver);
    move.kind == Move::Kind::Pass ? driver.Tap("EndTurn") : Drag(driver, move);
    if (!WasTaken(driver.GC(), move.kind, card)) {
        throw std::runtime_error("The battle screen ignored the gesture for " + name);
    }
}

}  // namespace tarnwick
