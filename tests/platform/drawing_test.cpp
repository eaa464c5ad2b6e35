/*
 * Checks text layout and the canvas without a graphics device, by means of a renderer whose glyph
 * measures are simple enough to work out by hand. The layout tests pass marked-up letters and a
 * box straight to LayOutText and look at line breaks, size and overflow. The others load a small
 * scene from YAML, draw a frame and examine what the canvas recorded or which glyph sizes it asked
 * for. The translation test stops at the labels' text and draws nothing.
 */
#include <gmock/gmock.h>

#include "platform/graphics/canvas.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

/// Every character is as wide as the font is high.
struct FakeRenderer : Renderer {
    // Measured in font sizes: at size 10 a character is 10 wide, so a box 50 wide takes five.
    float Advance(Font, char32_t) override { return 1; }
    float Kerning(Font, char32_t, char32_t) override { return 0; }
    /// The g hangs low, and the Chinese stand tall.
    InkHeight Ink(Font, char32_t character) override {
        // Also in font sizes. Characters from 0x2e80 on reach 1.0 high and others 0.7; the g alone
        // reaches 0.3 below the line.
        return {character >= 0x2e80 ? 1.0F : 0.7F, character == 'g' ? 0.3F : 0};
    }
    const Texture* TextureOf(const Picture&, const Picture*) override { return &texture; }
    Glyph GlyphOf(const GlyphKey& key) override {
        // A set, so its size tells how many different pixel sizes were asked for, however often
        // each was.
        sizes.insert(key.pixelSize);
        return glyph;
    }

    Texture texture;
    Glyph glyph;
    std::set<int> sizes;
};

struct DrawingTest : testing::Test, Stage {
    FakeRenderer renderer;
    Canvas canvas{renderer};
};

std::string LinesOf(const TextLayout& layout) {
    std::u32string text;
    for (const PlacedLetter& placed : layout.letters) {
        // A change of height between neighbours marks a new line. Looking at the element before is
        // allowed because text is empty just for the first letter.
        if (!text.empty() && placed.pen.y != (&placed - 1)->pen.y) text += '|';
        text += placed.letter.character;
    }
    return EncodeUtf8(text);
}

TEST_F(DrawingTest, TextWrapsThenShrinksThenOverflows) {
    struct Case {
        const char* text;
        const char* lines;
        bool shrinks;
        bool overflows;
    };
    // In a box 50 wide, seven letters fit on one line at about size 7. Twelve would need about 4,
    // below the floor of 10 * 0.5 = 5, so the word is split after ten and counts as overflowing.
    // The Chinese full stop may not begin a line and takes the character before it along. The
    // unclosed <i> stays as plain text.
    const Case cases[] = {
        {"ab cd efg", "ab cd|efg", false, false},
        {"a\nb", "a|b", false, false},
        {"一二三四五六", "一二三四五|六", false, false},
        {"一二三四五。", "一二三四|五。", false, false},
        {"<b>a</b><color=gold>b</color><i>", "ab<i>", false, false},
        {"abcdefg", "abcdefg", true, false},
        {"abcdefghijkl", "abcdefghij|kl", true, true},
        {"a\nb\nc\nd\ne", "a|b|c|d|e", true, true},
    };
    for (const Case& test : cases) {
        const TextLayout layout =
            LayOutText(MarkedUpLetters(test.text, Font::Text, theme),
                       {.size = 10, .shrinkTo = 0.5F}, {{}, {50, 25}}, renderer);
        EXPECT_EQ(LinesOf(layout), test.lines);
        EXPECT_EQ(layout.size < 10, test.shrinks) << test.text;
        EXPECT_EQ(layout.overflows, test.overflows) << test.text;
    }
}

// The box that fits "efh" on the last line is too short for the tail of the g, or for the
// Chinese on the first.
TEST_F(DrawingTest, TheInkOfTheFirstAndLastLinesStaysInTheBox) {
    // A g on the first line and Chinese on the last change nothing: what counts is how far the
    // first line rises and the last one hangs.
    for (const auto& [text, shrinks] : {std::pair{"ab cd efh", false},
                                        {"ab cd efg", true},
                                        {"ag cd efh", false},
                                        {"一二三四五六", true},
                                        {"ab cd 一二三", false}}) {
        const TextLayout layout =
            LayOutText(MarkedUpLetters(text, Font::Text, theme), {.size = 10, .shrinkTo = 0.5F},
                       {{}, {50, 22.5F}}, renderer);
        EXPECT_EQ(layout.size < 10, shrinks) << text;
        EXPECT_FALSE(layout.overflows) << text;
    }
    // With shrinkTo at 1 the size may not fall below 10, so the text that shrank above must
    // overflow instead.
    const TextLayout smallest =
        LayOutText(MarkedUpLetters("ab cd efg", Font::Text, theme), {.size = 10, .shrinkTo = 1},
                   {{}, {50, 22.5F}}, renderer);
    EXPECT_TRUE(smallest.overflows);
}

TEST_F(DrawingTest, AGrowingTextBorrowsFewSizesAndEndsSharp) {
    GameObject& main = Load("Main: {Label: {text: A, size: 10}}");
    // Over 61 frames the text grows from 10 to 41 pixels. While it grows it may borrow glyphs of a
    // nearby size, six sizes at most; once a frame passes with the scale unchanged, the exact 41
    // is asked for.
    for (int step = 0; step <= 60; ++step) {
        main.SetScale(Lerp(1.0F, 4.1F, static_cast<float>(step) / 60));
        canvas.DrawFrame(scene);
    }
    EXPECT_LE(renderer.sizes.size(), 6U);
    canvas.DrawFrame(scene);
    EXPECT_TRUE(renderer.sizes.contains(41));
}

TEST_F(DrawingTest, AuthoredTextsFollowTheLanguage) {
    const TemporaryFolder folder;
    folder.Write("translations/Chinese/menus.yaml", "Play: 开始");
    ContentFiles files(folder.Path());
    Localisation languages(files, folder.Path() / "no assets");
    scene.Provide(languages);
    // Both labels begin with the same authored text. Setting B from code, even to the same word,
    // detaches it from translation, so the switch to Chinese changes A alone.
    GameObject& main = Load("Main: {/A: {Label: Play}, /B: {Label: Play}}");
    EXPECT_EQ(main.Get<Label>("A").Text(), "Play");
    main.Get<Label>("B").SetText("Play");
    languages.SetLanguage(SupportedLanguages::Chinese);
    EXPECT_EQ(main.Get<Label>("A").Text(), "开始");
    EXPECT_EQ(main.Get<Label>("B").Text(), "Play");
}

TEST_F(DrawingTest, WhatIsCoveredOrOffTheScreenIsLeftOut) {
    Load(R"(
Main:
  Camera: 410
  /Covered: {size: 10, Image: {}}
  /Backdrop: {fill: 0, Image: {}}
  /Away: {at: [900, 0], size: 10, Image: {}}
  /Group: {opacity: 0.5, /A: {size: 10, Image: {}}, /B: {size: 10, opacity: 0.5, Image: {}}}
)");
    canvas.DrawFrame(scene);
    // An assertion, since the lines below index both runs. The opaque backdrop is the first; it
    // hides Covered, which is drawn before it, and Away lies outside the view. A and B share the
    // second.
    ASSERT_EQ(canvas.Frame().runs.size(), 2U);
    EXPECT_EQ(canvas.Frame().runs[0].quads, 1);
    EXPECT_FALSE(canvas.Frame().runs[0].blended);
    EXPECT_EQ(canvas.Frame().runs[1].quads, 2);
    // Opacities multiply down the tree: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(canvas.Frame().vertices.back().color[3], 64);
}

TEST_F(DrawingTest, ParticlesCatchUpWhenDrawnAndLeaveTheGamesChanceAlone) {
    const TemporaryFolder folder;
    folder.Write("pictures.yaml", "dot: {file: dot.png, size: [8, 8]}");
    Pictures built(folder.Path());
    scene.Provide(built);
    Load("Main: {Particles: {picture: dot, burst: 7, rate: 10, life: 2, opacities: [1]}}");
    // One long step with no drawing in between. The burst of 7 is far past its life of 2 by then,
    // which leaves 10 * 2 = 20 particles with four vertices each.
    Frame(100);
    canvas.DrawFrame(scene);
    EXPECT_EQ(canvas.Frame().vertices.size(), 20U * 4);
    // Equal first draws show that the particles took nothing from the scene's own generator, which
    // would otherwise change the course of a replayed game.
    EXPECT_EQ(scene.random.Range(0, 1000000), Random(1).Range(0, 1000000));
}

}  // namespace
}  // namespace tarnwick
