#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_support.h"

namespace tarnwick {

/// The game's fonts, and the one that stands in for characters that they lack.
class FontSet {
public:
    struct Raster {
        /// White with the ink as opacity. Null for a character without ink.
        SdlSurface pixels;
        /// The part of `pixels` that is not blank.
        SDL_Rect ink;
        /// Where the ink lies, in screen pixels from the pen.
        Rect rect;
    };

    explicit FontSet(const std::filesystem::path& folder);

    float Advance(Font font, char32_t character);
    float Kerning(Font font, char32_t first, char32_t second);
    InkHeight Ink(Font font, char32_t character);
    Raster Rasterise(const GlyphKey& key);
    /// Whether every font, or the stand-in for them, has the character.
    bool CanDraw(char32_t character) const;
    /// The characters asked for that no font has, drawn as the stand-in's empty box.
    const std::set<char32_t>& MissingCharacters() const { return _missing; }

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
    };
    /// A font is open twice, because changing its size empties its caches.
    struct Face {
        explicit Face(const std::filesystem::path& file);

        SdlOwned<TTF_Font, TTF_CloseFont> measuring;
        SdlOwned<TTF_Font, TTF_CloseFont> drawing;
    };

    const Face& FaceFor(Font font, char32_t character) const;

    Library _library;
    /// By `Font`, and then the stand-in.
    std::vector<Face> _faces;
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, InkHeight> _inks;
    mutable std::set<char32_t> _missing;
};

}  // namespace tarnwick
