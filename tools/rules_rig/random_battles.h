#pragma once

#include <cstdint>

#include "platform/base/log.h"
#include "platform/content/content_files.h"

namespace tarnwick {

struct BattleTally {
    int battles = 0;
    /// Plays, attacks, parkings and passes, of both sides.
    int actions = 0;
    /// Battles that met the round limit.
    int unfinished = 0;
    /// A hash of all outcomes.
    std::uint64_t digest = 0;
    /// The time that the battles took with their set-up, but without loading the content.
    double seconds = 0;
};

/// Fights battles between random decks of every card, every other one with the delay zone.
/// Player 1 makes random legal moves against the computer. Battle number k depends only on
/// `seed` + k, and a battle that logs an error also logs the seed that replays it.
BattleTally FightRandomBattles(ContentFiles& content, Log& log, int count, int seed);

}  // namespace tarnwick
