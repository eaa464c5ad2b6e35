#pragma once

#include <cstdint>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rig/driver.h"
#include "rig/report.h"

namespace tarnwick {

/// Taps what is within reach for a while, but never the ways back to the title, so that what was
/// loaded is also used.
void TapAbout(Driver& driver, Random& chance, int taps);

/// Spoils the records that bots saved, and comes back to each as a player would.
Report FuzzSaves(int runs, std::uint64_t seed, Log& log);
/// Spoils one content file at a time, and starts the game on it.
Report FuzzContent(int runs, std::uint64_t seed, Log& log);

}  // namespace tarnwick
