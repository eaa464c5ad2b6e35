#include "platform/text/utf8.h"

#include <bit>

namespace tarnwick {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned lead = tail == 0 ? 0 : 0xff80U >> tail;
        bytes += static_cast<char>(lead | character >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
        }
    }
    return bytes;
}

}  // namespace tarnwick
