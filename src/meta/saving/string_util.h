#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

/// The save cipher: UTF-16LE, then DES in CBC mode with PKCS#7 padding, then Base64. It discourages
/// editing a saved game and keeps no secret.
class StringUtil {
public:
    /// It also serves as the initialisation vector.
    using Key = std::array<std::uint8_t, 8>;

    /// The CMake setting `TARNWICK_SAVE_KEY`.
    static Key BuildKey();

    /// `text` is UTF-8.
    static std::string Crypt(std::string_view text, const Key& key = BuildKey());
    /// Throws a `DamagedRecord` at what `Crypt` cannot have made.
    static std::string Decrypt(std::string_view stored, const Key& key = BuildKey());
};

}  // namespace tarnwick
