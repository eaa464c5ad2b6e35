#include <SDL_image.h>
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "app/folders.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/texture_cache.h"
#include "support/recording_log.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

using testing::Pair;

/// Draws into memory, without a window or a graphics card.
struct SoftwareDrawing {
    SdlSurface target = NewSurface(16, 16);
    SdlOwned<SDL_Renderer, SDL_DestroyRenderer> renderer{
        Checked(SDL_CreateSoftwareRenderer(target.get()), "draw in memory")};
};

struct TextureCacheTest : testing::Test {
    TextureCacheTest() {
        IMG_SavePNG(NewSurface(1024, 1024).get(), file.c_str());
        pictures.resize(40, Picture{.file = file, .size = {10, 10}});
    }

    /// One frame that shows `count` pictures from `first` on, waiting for them all: how many it
    /// shows, and what the cache holds while it is drawn.
    std::pair<int, std::size_t> Show(int first, int count) {
        for (int i = first; i < first + count; ++i) cache.TextureOf(pictures[i], nullptr);
        cache.TakeArrivals(/*waitForAll=*/true);
        int shown = 0;
        for (int i = first; i < first + count; ++i)
            shown += cache.TextureOf(pictures[i], nullptr) ? 1 : 0;
        const std::size_t bytes = cache.Bytes();
        cache.EndFrame();
        return {shown, bytes};
    }

    TemporaryFolder folder;
    const std::string file = folder.Path() / "picture.png";
    /// Each its own picture, though they share a file.
    std::deque<Picture> pictures;
    SoftwareDrawing drawing;
    RecordingLog log;
    TextureCache cache{*drawing.renderer, log};
};

// With its mipmaps, a picture of 1024 by 1024 takes a third more than its 4 MB: twelve fit.
constexpr std::size_t kPicture = std::size_t{1024} * 1024 * 4 * 4 / 3;

TEST_F(TextureCacheTest, ANewScreenTakesThePlaceOfTheOldOneAsItsPicturesComeIn) {
    ASSERT_LE(12 * kPicture, TextureCache::kMostBytes);
    EXPECT_THAT(Show(0, 12), Pair(12, 12 * kPicture));
    EXPECT_THAT(Show(12, 12), Pair(12, 12 * kPicture));
    // A frame that shows more than the cache may hold keeps all of it until it is drawn, and the
    // next frame goes back within the bound.
    EXPECT_THAT(Show(0, 16), Pair(16, 16 * kPicture));
    EXPECT_THAT(Show(24, 4), Pair(4, 12 * kPicture));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

struct GlyphAtlasTest : testing::Test {
    /// Large letters, each size anew, so that a frame fills a page with a few dozen of them.
    std::set<const Texture*> ShowLetters(int count) {
        std::set<const Texture*> pages;
        for (int i = 0; i < count; ++i) {
            pages.insert(atlas.GlyphOf({Font::Title, U'A' + i % 26, size + i / 26, 0}).texture);
        }
        size += count / 26 + 1;
        return pages;
    }

    SoftwareDrawing drawing;
    FontSet fonts{AssetFolder() / "fonts"};
    GlyphAtlas atlas{*drawing.renderer, fonts};
    int size = 160;
};

TEST_F(GlyphAtlasTest, KeepsItsBoundAndWhatIsStillShown) {
    // A text that stays on the screen while others come and go keeps its place on its page.
    const GlyphKey steady{Font::Text, U'Q', 30, 0};
    atlas.GlyphOf({Font::Text, U'x', 30, 0});
    const Glyph first = atlas.GlyphOf(steady);
    for (int frame = 0; frame < 8; ++frame) {
        atlas.LiftLimit();
        ShowLetters(40);
        const Glyph again = atlas.GlyphOf(steady);
        EXPECT_EQ(again.texture, first.texture) << frame;
        EXPECT_EQ(again.part, first.part) << frame;
        atlas.EndFrame();
        EXPECT_LE(atlas.PageCount(), GlyphAtlas::kMostPages) << frame;
    }
    // A frame that shows more than the pages kept holds all that it shows until it is drawn.
    atlas.LiftLimit();
    EXPECT_GT(ShowLetters(400).size(), GlyphAtlas::kMostPages);
    atlas.EndFrame();
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMostPages);
}

}  // namespace
}  // namespace tarnwick
