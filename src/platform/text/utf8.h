#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// Takes the first character off `text`, which must not be empty. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
/// Where the first byte of `text` lies that is no part of well-formed UTF-8: a stray or missing
/// continuation, a character written longer than it needs, a surrogate or a number past Unicode.
std::optional<std::size_t> FirstMalformedByte(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tarnwick
