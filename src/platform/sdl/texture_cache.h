#pragma once

#include <map>
#include <optional>

#include "platform/base/log.h"
#include "platform/sdl/sdl_support.h"

namespace tarnwick {

/// Loads pictures when they are first drawn, and drops those unused for longest when it is full.
class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, Log& log) : _renderer(renderer), _log(log) {}

    /// Null for a picture that is missing or, with one line in the log, broken.
    const Texture* TextureOf(const Picture& picture, const Picture* mask);
    /// Call once the frame is drawn, when no texture is in use.
    void EndFrame();

private:
    struct Entry {
        std::optional<SdlTexture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    void Load(Entry& entry, const Picture& picture, const Picture* mask);

    SDL_Renderer& _renderer;
    Log& _log;
    std::map<std::pair<const Picture*, const Picture*>, Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

}  // namespace tarnwick
