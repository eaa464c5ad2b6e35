#pragma once

#include <map>
#include <optional>

#include "platform/base/log.h"
#include "platform/sdl/picture_reader.h"

namespace tarnwick {

/// Loads pictures when they are first drawn, and drops those unused for longest when it is full.
class TextureCache {
public:
    /// What the textures may take, mipmaps counted, unless one frame draws more.
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

    TextureCache(SDL_Renderer& renderer, Log& log);

    /// Null for a picture that is still on its way, is missing or, with a line in the log, broken.
    const Texture* TextureOf(const Picture& picture, const Picture* mask);
    /// Whether so much is still on its way that a frame without it would be seen to flash.
    bool IsMissingMuch() const;
    /// Makes textures of the pictures that have been read.
    void TakeArrivals(bool waitForAll);
    /// Call once the frame is drawn, when no texture is in use.
    void EndFrame();
    /// What the textures held take, mipmaps counted.
    std::size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        std::optional<SdlTexture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    struct Arrival {
        Entry* entry;
        const Picture* picture;
        std::future<PicturePixels> pixels;
    };

    void TakeReadyArrivals();
    void Upload(Entry& entry, const PicturePixels& pixels);
    void WriteLevels(SDL_Texture& texture, const std::vector<SdlSurface>& levels) const;
    /// Drops the textures unused for longest until `bytes` more fit, but none that this frame
    /// draws. Pictures on their way have no texture yet, and keep their entries.
    void MakeRoom(std::size_t bytes);

    SDL_Renderer& _renderer;
    Log& _log;
    /// Whether the driver can make room for all the levels of a texture at once.
    bool _storesAllLevels;
    std::map<std::pair<const Picture*, const Picture*>, Entry> _entries;
    PictureReader _reader;
    std::vector<Arrival> _arriving;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

}  // namespace tarnwick
