#include "engine/opponent/ai_control.h"

#include <stdexcept>

#include "engine/battle/game_control.h"
#include "engine/battle/move.h"
#include "engine/opponent/move_choice.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

/// A backstop against a free play that can be repeated for ever.
constexpr int kMostMovesInATurn = 100;

}  // namespace

void AIControl::TakeTurn(Player& player) {
    GC().Schedule(GC().DelayBetweenActions(), [this, &player] {
        if (!GetScene().log.Guard([&] { AIMakeMove(player); })) Move::Pass().Make(player);
    });
}

void AIControl::AIMakeMove(Player& player) {
    if (++_movesThisTurn > kMostMovesInATurn) {
        throw std::runtime_error("The opponent passed to break out of an endless turn");
    }
    ChooseComputerMove(player).Make(player);
}

}  // namespace tarnwick
