#pragma once

#include <functional>
#include <string>

#include "engine/core/enums.h"
#include "rig/driver.h"

namespace tarnwick {

class TutorialControl;

TutorialControl& TutorialOf(Driver& driver);

/// From the title screen, while every slot is empty: does what the prompts say until the last of
/// them, tapping and dragging just where the pointers show. `look` is called while each prompt is
/// on the screen. Throws when that leads nowhere.
void FollowTutorial(Driver& driver, HeroClass heroClass,
                    const std::function<void(const std::string& prompt)>& look);

}  // namespace tarnwick
