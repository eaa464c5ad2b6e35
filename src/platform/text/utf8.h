#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Takes the first character off `text`, which must not be empty. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tarnwick
