#pragma once

#include "platform/geometry/vec2.h"

// Where cards and pieces stand in their groups. Every place is counted from the group's anchor.

namespace tarnwick {

struct Pose {
    Vec2 position;
    float rotation = 0;
    float scale = 1;

    bool operator==(const Pose&) const = default;
};

/// The place of a hand's card. The first lies at the right end; player 2's fan hangs downwards.
Pose PoseInFan(int index, int count, bool smallHand, bool player1);

/// The place of a board's creature. Player 1's first stands at the right end and player 2's at the
/// left. A row that would be wider than `width` closes up, and its pieces shrink.
Pose PoseInRow(int index, int count, float width, bool player1);

}  // namespace tarnwick
