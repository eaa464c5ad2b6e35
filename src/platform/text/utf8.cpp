/*
 * Converts between UTF-8 and code points. Decoding and checking share TakeCharacter, which takes
 * at least one byte each time, so their loops end on broken input too. It lets overlong forms and
 * surrogates through; FirstMalformedByte tests for those itself.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace tarnwick {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a sequence. A single
    // one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // For C3 A9 the mask is 1f, leaving 3, and the loop makes 3 << 6 | 29 = e9.
    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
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

std::optional<std::size_t> FirstMalformedByte(std::string_view text) {
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size;) {
        const std::size_t start = at;
        std::string_view rest = text.substr(at);
        const char32_t character = TakeCharacter(rest);
        at = size - rest.size();
        const std::size_t length = at - start;
        const bool overlong = (length == 2 && character < 0x80) ||
                              (length == 3 && character < 0x800) ||
                              (length == 4 && character < 0x10000);
        // A U+FFFD that really stands in the text decodes to the same value as a failure, so only
        // the bytes tell them apart.
        const bool replaced = character == 0xfffd && text.substr(start, length) != "\xef\xbf\xbd";
        if (replaced || overlong || (character >= 0xd800 && character <= 0xdfff) ||
            character > 0x10ffff) {
            return start;
        }
    }
    return std::nullopt;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte. For U+20AC the tail is 2, the shift gives 3fe0, and
        // e0 | 2 becomes e2.
        const unsigned lead = tail == 0 ? 0 : 0xff80U >> tail;
        bytes += static_cast<char>(lead | character >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
        }
    }
    return bytes;
}

}  // namespace tarnwick
