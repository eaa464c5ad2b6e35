#pragma once

#include <string_view>

#include "rig/driver.h"

// Finding one's way through the menus that all modes share.

namespace tarnwick {

/// From the title screen: taps the play button, and then the mode's tile, such as "Puzzles".
void OpenMode(Driver& driver, std::string_view tile);
/// Taps the gear.
void OpenOptions(Driver& driver);
/// Says yes to the confirmation dialog.
void Confirm(Driver& driver);
/// Closes the notice if one is showing, and tells whether one was.
bool DismissNotice(Driver& driver);
/// Waits for notices, which take a moment to appear, and closes them all.
void ReadNotices(Driver& driver);

}  // namespace tarnwick
