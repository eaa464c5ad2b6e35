#pragma once

#include <string>

#include "platform/base/random.h"
#include "platform/services/json.h"

// Ways of spoiling a text a little, for the fuzzing commands.

namespace tarnwick {

/// Flips, drops, repeats or inserts a few bytes, or cuts the text short.
std::string MutateBytes(std::string text, Random& chance);
/// Gives one value somewhere inside `json` another value, or another kind of value, or drops it,
/// or repeats a member or an item.
void MutateJson(Json& json, Random& chance);
/// Drops, repeats, swaps or reindents lines, or replaces a word with one from elsewhere in the
/// text or with an odd value: the slips of someone editing a content file.
std::string MutateLines(const std::string& text, Random& chance);

}  // namespace tarnwick
