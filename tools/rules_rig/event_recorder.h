#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Stage;

/// From now on, writes each battle event into the stage's list as its type, what it is about, and
/// its amount or text: "CharacterDamagedEvent enemy.hero 3".
void RecordEvents(Stage& stage);

/// The types of event that are recorded.
const std::vector<std::string>& RecordedEventTypes();

}  // namespace tarnwick
