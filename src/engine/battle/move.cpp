/*
 * Lists the moves open to a player and declares the chosen one. `LegalMoves` asks the move rules
 * about the cards in the hand, the delay slot, the skill row and the board, and about the hero.
 * `Make` only publishes a request or declares an aim; the effects follow from whoever handles it.
 */
#include "engine/battle/move.h"

#include "engine/battle/game_control.h"
#include "engine/battle/move_rules.h"
#include "engine/battle/player.h"

namespace tarnwick {
namespace {

void AddAimedMoves(std::vector<Move>& moves, Card& source) {
    const Player& own = *source.controllingPlayer;
    const auto consider = [&](Character& target) {
        if (CanAimAt(source, target)) moves.push_back(Move::Aim(source, target));
    };
    // Both sides are offered, since a play may be allowed to target its own side; `CanAimAt` sorts
    // out the rest.
    for (const Player* side : {&own, static_cast<const Player*>(&own.GetOpponent())}) {
        for (Creature* creature : side->cardsInPlay) consider(*creature);
        consider(side->GetHero());
    }
}

/// Tells whether the card can be used at all.
bool AddMoves(std::vector<Move>& moves, Card& card) {
    if (CanPlayUnaimed(card)) {
        moves.push_back(Move::Cast(card));
        return true;
    }
    if (!CanAim(card)) return false;
    AddAimedMoves(moves, card);
    // This is true even when no target was found, so a hand card that lacks a target for now can
    // still be parked.
    return true;
}

}  // namespace

void Move::Make(Player& player) const {
    EventBus& bus = player.GC().Bus;
    switch (kind) {
        case Kind::Cast: return bus.Publish(CardCastEvent{.card = card});
        case Kind::Aim: return player.CardTargetACard(*card, *target);
        case Kind::Park: return bus.Publish(PlayerPutCardIntoDelayZoneEvent{.card = card});
        case Kind::Pass: return bus.Publish(PlayerPassTurnEvent{.player = &player});
    }
}

std::vector<Move> LegalMoves(const Player& player) {
    std::vector<Move> moves;
    moves.reserve(32);
    const bool mayPark = player.GC().usingDelayZone && !player.delayedCard;
    for (Card* card : player.cardsInHand) {
        // `AddMoves` has to stand first: with `mayPark` in front, a closed delay slot would skip
        // the card's ordinary moves as well.
        if (AddMoves(moves, *card) && mayPark) moves.push_back(Move::Park(*card));
    }
    if (player.delayedCard) AddMoves(moves, *player.delayedCard);
    for (Card* skill : player.skills) AddMoves(moves, *skill);
    for (Card* creature : player.cardsInPlay) AddMoves(moves, *creature);
    AddMoves(moves, player.GetHero());
    moves.push_back(Move::Pass());
    return moves;
}

}  // namespace tarnwick
