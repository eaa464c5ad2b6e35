#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_support.h"

namespace tarnwick {

/// A picture ready to become a texture: premultiplied, at full size and then halved down to 1.
struct PicturePixels {
    std::vector<SdlSurface> levels;
    bool opaque = false;
};

/// Decodes pictures on threads of its own, since one picture takes longer than a frame may.
/// These threads see nothing of the game but the pictures' unchanging descriptions.
class PictureReader {
public:
    PictureReader();

    /// With a mask, the picture is cut to its shape. A broken file throws from the future.
    std::future<PicturePixels> Read(const Picture& picture, const Picture* mask);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasTasks;
    std::deque<std::packaged_task<PicturePixels()>> _tasks;
    /// Last, so that they are stopped before the rest goes.
    std::vector<std::jthread> _workers;
};

}  // namespace tarnwick
