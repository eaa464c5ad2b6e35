/*
 * Checks screens written in YAML from loading to use: templates and overrides, faults in the text,
 * placement, pointer and keyboard input, layouts and the standard controls. Probe components,
 * registered by name before anything is loaded, add each event to a string, and a test takes that
 * string to see what happened and in what order. Strokes and typed text go in through the stage,
 * as a player's would. After most tests the log must be empty, so an error that is merely logged
 * fails them too.
 */
#include <gmock/gmock.h>

#include "platform/graphics/camera.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"
#include "support/stage.h"

namespace tarnwick {
namespace {

using ::testing::HasSubstr;

// Allows 0.01 for rounding in turned and scaled positions, and takes whole numbers as well as
// floats.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01F;
}

/// Notes what happens to it.
struct Probe : Component {
    void Describe(Fields& fields) override { fields("label", label); }
    // These names are what a button or control can call from YAML: "Ping" stands alone, while Pick
    // needs its number, as in "Pick(1)".
    void Offer(Operations& operations) override {
        operations("Ping", [this] { heard += "ping "; });
        operations("Pick", &Probe::Pick);
    }
    void Pick(int number) { heard += std::to_string(number) + " "; }
    void OnShown() override { heard += "shown "; }
    void OnHidden() override { heard += "hidden "; }
    // Empties the notes as it returns them, so each check sees just what came since the one
    // before.
    std::string Take() { return std::exchange(heard, ""); }

    Handle<Label> label;
    std::string heard;
};

struct Pad : Probe, PointerListener {
    // Silences the note that Probe would make, so a Pad's string starts with the pointer's events.
    void OnShown() override {}
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

struct ProbedStage : Stage {
    ProbedStage() {
        types.Add<Probe>("Probe");
        types.Add<Pad>("Pad");
    }
};

struct ScreensTest : testing::Test, ProbedStage {
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }
};

TEST_F(ScreensTest, OverridesKeepTheRestAndCopiesReferToTheirOwnParts) {
    // The label's path is resolved within each copy, so A finds its own Name and not the
    // template's. The override gives a text alone, and the size of 9 must stay.
    GameObject& main = Load(R"(
Card: {size: 80, Probe: {label: Face/Name}, /Face: {/Name: {Label: {text: Imp, size: 9}}}}
Main:
  /A: {use: Card, at: [5, 0], /Face/Name: {Label: Ogre}}
)");
    Label& name = *main.Get<Probe>("A").label;
    EXPECT_EQ(name.Text(), "Ogre");
    EXPECT_EQ(name.style.size, 9);
    EXPECT_THAT(main.At("A").size, IsAt(80, 80));

    // A template can also be copied from code. The copy takes the template's name under its new
    // parent and again points to its own label.
    auto& copy = catalog.Find<Template>("Card")->Clone<Probe>(main);
    EXPECT_EQ(copy.label->Text(), "Imp");
    EXPECT_EQ(copy.label->Object().Path(), "Main/Card/Face/Name");
}

TEST(ScreenFaultsTest, StopTheLoadWithFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"  sise: 3", "sise: is not a field"},
        {"  Imagee: x", "Imagee: is no component"},
        {"  Image: {color: puce}", "color: \"puce\""},
        {"  use: Main", "use: \"Main\" contains itself"},
        {"  /A/B: {}", "/A/B: there is no child \"A\""},
        {"  Probe: {label: Gone}", "label: there is no object \"Gone\""},
        {"  Probe: {label: .}", "label: \".\" lacks the component"},
        {"  /A: {Probe: {}, Button: Pong}", "onClick: nothing on or above"},
        {"  /A: {Probe: {}, Button: Pick}", "onClick: Pick takes a number"},
        {"Unused: {Label: {style: none}}", "style: the theme has no style"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([line = line] { ProbedStage().Load(std::string("Main:\n") + line); },
                    testing::ThrowsMessage<ContentError>(
                        HasSubstr(std::string("test.yaml:2: ") + message)));
    }
}

TEST_F(ScreensTest, WorldsFollowTheWindowAndPositionsSurviveReparenting) {
    GameObject& main = Load(R"(
Main:
  Camera: 400
  /Corner: {anchor: TopRight, at: [-10, -20]}
  /Turned: {at: [100, 0], rotation: 90, scale: 2, /Child: {at: [10, 0]}}
)");
    // A camera of 400 in a window 800 high makes one unit two pixels, and the view 800 by 400
    // around the origin. The top right corner is (400, 200), so the object stands at (390, 180),
    // which is (790 * 2, 380 * 2) on the screen.
    scene.SetScreenSize({1600, 800});
    EXPECT_THAT(main.At("Corner").WorldPosition(), IsAt(390, 180));
    EXPECT_THAT(main.At("Corner").ScreenPosition(), IsAt(1580, 760));
    EXPECT_THAT(main.Get<Camera>().ScreenToWorld({0, 0}), IsAt(-400, -200));

    GameObject& child = main.At("Turned/Child");
    // The child's 10 is doubled by the scale and turned upwards by the rotation, which gives (100,
    // 0) + (0, 20).
    EXPECT_THAT(child.WorldPosition(), IsAt(100, 20));
    // Works the parent's transform backwards: (-100, 0) from the parent, turned back by 90
    // degrees, is (0, 100), and halved (0, 50).
    child.SetWorldPosition({0, 0});
    EXPECT_THAT(child.position, IsAt(0, 50));
    child.SetParent(main.At("Corner"));
    EXPECT_THAT(child.WorldPosition(), IsAt(0, 0));
}

TEST_F(ScreensTest, ShownAndHiddenAreHeardOncePerChange) {
    GameObject& main = Load("Main: {hidden: true, /A: {Probe: {}}}");
    // Under a hidden parent, switching A off and on changes nothing that can be seen, so nothing
    // is heard.
    main.At("A").SetActive(false);
    main.At("A").SetActive(true);
    EXPECT_EQ(main.Get<Probe>("A").Take(), "");
    // The second true is no change and must not be heard again.
    for (const bool active : {true, true, false}) main.SetActive(active);
    EXPECT_EQ(main.Get<Probe>("A").Take(), "shown hidden ");
}

TEST_F(ScreensTest, TheReleaseGoesToWhatWasPressedAndAreasHearOfTheirChildren) {
    GameObject& main = Load(R"(
Main:
  /Area: {size: 400, Pad: {}, /Card: {size: 100, Pad: {}}}
  /Shadow: {size: 100, ignoresPointer: true, Pad: {}}
)");
    // A stroke presses at its first point and lets go at its last. The shadow lies over the card
    // but ignores the pointer, so the card is hit.
    Stroke({{400, 300}});
    EXPECT_EQ(main.Get<Pad>("Area/Card").Take(), "enter down up click ");
    // The card gets the release although the pointer has left it, but no click. At 550 the pointer
    // is still over the area, so the area hears of its exit just once, at 700.
    Stroke({{400, 300}, {550, 300}, {700, 300}});
    EXPECT_EQ(main.Get<Pad>("Area/Card").Take(), "down exit up ");
    EXPECT_EQ(main.Get<Pad>("Area").Take(), "enter exit ");
}

TEST_F(ScreensTest, ButtonsActUnlessDisabledOrCovered) {
    GameObject& main = Load(R"(
Main:
  fill: 0
  Probe:
  /Lifted: {use: MainButton, order: 1, Button: [Ping, Pick(-3)]}
  /Covered: {use: MainButton, at: [0, 100], Button: Ping}
  /Shade: {use: Shade}
  /Disabled: {use: MainButton, at: [0, 200], Button: {onClick: Ping, interactable: false}}
)");
    // The taps hit Lifted, Covered and Disabled in turn. Lifted is written before the shade, but
    // its order raises it above, and it runs both of its actions.
    for (const float y : {300.0F, 400.0F, 500.0F}) Stroke({{400, y}});
    EXPECT_EQ(main.Get<Probe>().Take(), "shown ping -3 ");
}

TEST_F(ScreensTest, AListScrollsWithinItsEndsAndADragIsNoTap) {
    GameObject& main = Load(R"(
Main:
  use: ScrollView
  size: [300, 100]
  Probe:
  /Viewport/Content:
    ColumnLayout: {spacing: 0}
    /A: {size: [200, 100], Button: Pick(1)}
    /B: {size: [200, 100], Button: Pick(2)}
)");
    // This tap falls outside the view of 250 to 350, where button B lies cut off, and must not
    // reach it.
    Stroke({{400, 200}});
    // The drag is 240 long, but the content is 200 high in a view of 100 and so stops at 100.
    // Letting go after a drag presses no button.
    Stroke({{400, 260}, {400, 300}, {400, 500}});
    Frame(1);
    EXPECT_THAT(main.Get<ScrollView>().Content().position, IsAt(0, 100));
    Stroke({{400, 300}});
    // Scrolls far beyond the start, so the content stops at its top and the next tap finds A
    // again.
    pointer.Wheel(10);
    Stroke({{400, 300}});
    EXPECT_EQ(main.Get<Probe>().Take(), "shown 2 1 ");
}

TEST_F(ScreensTest, AGridSkipsHiddenChildrenAndFitsAroundTheRest) {
    GameObject& main = Load(R"(
Main:
  GridLayout: {columns: 2, cell: [40, 20], spacing: 10, padding: 5, fit: true}
  /A: {}
  /Hidden: {hidden: true}
  /B: {}
  /C: {}
)");
    // Two columns take 5 + 40 + 10 + 40 + 5 = 100, and two rows 5 + 20 + 10 + 20 + 5 = 60. The
    // hidden child takes no cell; otherwise B would open the second row.
    EXPECT_THAT(main.size, IsAt(100, 60));
    EXPECT_THAT(main.At("B").WorldPosition(), IsAt(25, 15));
    EXPECT_THAT(main.At("C").WorldPosition(), IsAt(-25, -15));
}

TEST_F(ScreensTest, ControlsReportOnlyWhatThePlayerChanges) {
    GameObject& main = Load(R"(
Main:
  Probe:
  /Speed: {use: Slider, at: [0, 200], Slider: {onChange: Pick(1), min: 2, max: 4}}
  /Name: {use: TextField, at: [0, 100], TextField: {onChange: Pick(2), maxLength: 3}}
  /Choice: {use: Dropdown, Dropdown: {onChange: Pick(3), options: [One, Two]}}
)");
    // A value set from code reports nothing. The tap in the middle then gives 3, halfway between 2
    // and 4, and the single 1 in the notes.
    main.Get<Slider>("Speed").SetValue(4);
    Stroke({{400, 500}});
    EXPECT_FLOAT_EQ(main.Get<Slider>("Speed").Value(), 3);

    Stroke({{400, 400}});
    // The line break is dropped and the limit of three leaves out the x; Backspace then removes
    // the third character. That makes two reports, one for the typed text and one for the key.
    keyboard.Type("é\n勇者x");
    keyboard.Press(Key::Backspace);
    // A tap elsewhere ends the typing, so the y is lost. It also lands on the dropdown, whose
    // options are tapped next.
    Stroke({{400, 300}});
    keyboard.Type("y");
    EXPECT_EQ(main.Get<TextField>("Name").Text(), "é勇");

    // Options count from 0, so this is "Two".
    Stroke({main.At("Choice/Popup/List/Option 1").ScreenPosition()});
    EXPECT_EQ(main.Get<Label>("Choice/Text").Text(), "Two");
    EXPECT_EQ(main.Get<Probe>().Take(), "shown 1 2 2 3 ");
}

TEST_F(ScreensTest, ATextFieldTakesNoCharacterThatTheFontsCannotDraw) {
    GameObject& main = Load(R"(
Main:
  Probe:
  /Name: {use: TextField, TextField: {onChange: Pick(1)}}
)");
    auto& field = main.Get<TextField>("Name");
    keyboard.canDraw = [](char32_t character) { return character < 0x1F000; };
    field.Focus();
    keyboard.Type("Ann\U0001F600a");
    // Both characters are refused, so the text does not change and no second report is made.
    keyboard.Type("\U0001F44D\U0001F3FD");
    EXPECT_EQ(field.Text(), "Anna");
    EXPECT_EQ(main.Get<Probe>().Take(), "shown 1 ");

    // A name kept from before shows as it is, and nothing of it is lost.
    field.SetText("Ann\U0001F600");
    EXPECT_EQ(field.Text(), "Ann\U0001F600");
}

}  // namespace
}  // namespace tarnwick
