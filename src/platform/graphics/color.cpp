/*
 * Parses a hex colour by way of one 32-bit number that holds red in its highest byte and opacity
 * in its lowest.
 */
#include "platform/graphics/color.h"

#include <charconv>
#include <cstdint>

namespace tarnwick {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full opacity appended, so that both lengths unpack alike: "#ff8000" becomes
    // 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tarnwick
