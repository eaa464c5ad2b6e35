/*
 * Loads pictures on worker threads and prepares them as textures. Read queues a task and returns
 * its future; Work takes tasks from the front and runs them with the mutex released, so that
 * several pictures decode side by side. Decode loads, cuts to the mask, premultiplies and then
 * halves, so the smaller levels are made from premultiplied pixels.
 */
#include "platform/sdl/picture_reader.h"

#include <SDL_image.h>

#include <optional>

#include "platform/base/rounding.h"

namespace tarnwick {
namespace {

constexpr int kWorkers = 3;

SdlSurface ReadPicture(const Picture& picture) {
    const SdlSurface file(Checked(IMG_Load(picture.file.c_str()), "load " + picture.file));
    return InPixelFormat(*file);
}

/// The largest middle part of `art` that has the mask's shape, with the mask's opacity.
SdlSurface CutToMask(const SDL_Surface& art, const Picture& mask) {
    // Art of 800 by 600 and a mask of 100 by 100 give a zoom of min(8, 6) = 6, so the cut is 600
    // by 600 and starts 100 pixels in from the left.
    const float zoom =
        std::min(static_cast<float>(art.w) / mask.size.x, static_cast<float>(art.h) / mask.size.y);
    SdlSurface cut = NewSurface(std::clamp(RoundToInt(mask.size.x * zoom), 1, art.w),
                                std::clamp(RoundToInt(mask.size.y * zoom), 1, art.h));
    // The cut first holds the stretched mask; the loop reads each pixel's opacity from it just
    // before overwriting that pixel.
    SDL_SoftStretchLinear(ReadPicture(mask).get(), nullptr, cut.get(), nullptr);
    for (int y = 0; y < cut->h; ++y) {
        for (int x = 0; x < cut->w; ++x) {
            SDL_Color pixel = PixelAt(art, x + (art.w - cut->w) / 2, y + (art.h - cut->h) / 2);
            pixel.a = pixel.a * PixelAt(*cut, x, y).a / 255;
            PixelAt(*cut, x, y) = pixel;
        }
    }
    return cut;
}

/// Premultiplied pixels blend and shrink without dark fringes. Tells whether all were opaque.
bool Premultiply(SDL_Surface& surface) {
    bool opaque = true;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            SDL_Color& pixel = PixelAt(surface, x, y);
            if (pixel.a == 255) continue;
            opaque = false;
            // Adding 127 rounds to the nearest value: 100 at opacity 127 gives 12827 / 255 = 50,
            // where plain division would give 49.
            for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = (*channel * pixel.a + 127) / 255;
            }
        }
    }
    return opaque;
}

SdlSurface Halved(SDL_Surface& surface) {
    SdlSurface half = NewSurface(std::max(surface.w / 2, 1), std::max(surface.h / 2, 1));
    SDL_SoftStretchLinear(&surface, nullptr, half.get(), nullptr);
    return half;
}

PicturePixels Decode(const Picture& picture, const std::optional<Picture>& mask) {
    SdlSurface whole = ReadPicture(picture);
    if (mask) whole = CutToMask(*whole, *mask);
    PicturePixels pixels{.opaque = Premultiply(*whole)};
    pixels.levels.push_back(std::move(whole));
    // Odd sides round down and a side stops at 1, so 5 by 2 is followed by 2 by 1 and 1 by 1.
    while (pixels.levels.back()->w > 1 || pixels.levels.back()->h > 1) {
        pixels.levels.push_back(Halved(*pixels.levels.back()));
    }
    return pixels;
}

}  // namespace

PictureReader::PictureReader() {
    // The library would otherwise start its decoders on whichever thread came first.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    for (int i = 0; i < kWorkers; ++i) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

std::future<PicturePixels> PictureReader::Read(const Picture& picture, const Picture* mask) {
    const std::scoped_lock lock(_mutex);
    // The task copies both descriptions, so the mask pointer need only hold during this call.
    _tasks.emplace_back([picture, shape = mask ? std::optional(*mask) : std::nullopt] {
        return Decode(picture, shape);
    });
    _hasTasks.notify_one();
    // The lock is still held, so no worker can have taken the task yet.
    return _tasks.back().get_future();
}

void PictureReader::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait returns whether tasks are left, so the queue is worked off
    // before the thread ends.
    while (_hasTasks.wait(lock, stop, [this] { return !_tasks.empty(); })) {
        auto task = std::move(_tasks.front());
        _tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
    lock.unlock();
    // SDL did not start this thread, so its thread-local data has to be released by hand.
    SDL_TLSCleanup();
}

}  // namespace tarnwick
