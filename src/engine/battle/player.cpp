/*
 * Tells which side a player is by comparing it with the battle's own players, and keeps its
 * resource figures. Each setter publishes both figures, even when the value is unchanged.
 */
#include "engine/battle/player.h"

#include "engine/battle/game_control.h"
#include "engine/cards/markers.h"

namespace tarnwick {

Player& Player::GetOpponent() const {
    return IsPlayer1() ? GC().GetPlayer2() : GC().GetPlayer1();
}

bool Player::IsPlayer1() const {
    return this == &GC().GetPlayer1();
}

bool Player::isCurrentPlayer() const {
    return this == &GC().GetCurrentPlayer();
}

bool Player::IsSilenced() const {
    return GetHero().HasEffect<Silenced>();
}

void Player::SetResourcesThisTurn(int resources) {
    _resourcesThisTurn = resources;
    PublishResources();
}

void Player::SetMaxResourcesThisTurn(int resources) {
    _maxResourcesThisTurn = resources;
    PublishResources();
}

// Listeners hear two events: going from 1 of 4 to 5 reports 5 of 4 first, and then 5 of 5.
void Player::ReplenishResources(int amount) {
    SetResourcesThisTurn(amount);
    SetMaxResourcesThisTurn(amount);
}

void Player::PublishResources() {
    Publish(ResourcesChangedEvent{
        .player = this, .resources = _resourcesThisTurn, .maxResources = _maxResourcesThisTurn});
}

}  // namespace tarnwick
