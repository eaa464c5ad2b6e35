/*
 * Checks how YAML content becomes typed entities, and that a bad file is refused with its file,
 * line and, where one is known, its field. A small entity describes its own fields, and the
 * fixture reads a list of such entities into a catalog in two passes: first each is created and
 * registered under its id, then its fields are read. The later tests work on the raw parser and
 * the folder reader alone, with bytes that are not UTF-8, an empty file and aliases that multiply.
 * Most refusals are compared by their text, so a changed wording or line count shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/content_files.h"
#include "platform/content/fields.h"
#include "platform/scene/scene.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

TARNWICK_ENUM(Mood, Calm, Fierce)

struct Beast : Entity {
    // The expected messages about a missing "hen" and a second "fox" contain this word, so a
    // change here has to be made there too.
    static constexpr std::string_view kContentKind = "beast";

    int legs = 4;
    int eyes = 2;
    Mood mood = Mood::Calm;
    std::vector<Beast*> prey;

    // Mood is the one field that must be given; the others keep their initial values when absent.
    // Eyes brings its own range of 1 to 8, while legs has none and is held to -9999 to 9999.
    void Describe(Fields& fields) {
        fields.Raw("id");
        fields("legs", legs);
        fields("eyes", eyes, {1, 8});
        fields.Required("mood", mood);
        fields("prey", prey);
        // A rule across a value that the range cannot express: 3 legs pass the range check and are
        // refused here, with the last argument as the message after the field's name.
        fields.Expect(
            "legs", [this] { return legs % 2 == 0; }, "come in pairs");
    }
};

struct ContentTest : testing::Test {
    Log log;
    Scene scene{log, 1};

    // Registers all ids before any fields are read, so an entry may refer to one further down. The
    // postponed calls hold references to the local catalog, so FinishLoading has to run them
    // before Load returns.
    Catalog Load(const std::string& yaml) {
        const Node file = Node::Parse(yaml, "beasts.yaml");
        Catalog catalog;
        for (const Node& entry : file.Items()) {
            auto& beast = scene.Create<Beast>();
            catalog.Add(entry.At("id"), beast);
            catalog.ReadLater([&] { ReadValue(entry, catalog, beast); });
        }
        catalog.FinishLoading();
        return catalog;
    }
};

TEST_F(ContentTest, FieldsKeepDefaultsAndReferencesMayPointAhead) {
    const Catalog catalog =
        Load("- {id: fox, mood: Fierce, prey: [hen], eyes: 8}\n- {id: hen, mood: Calm, legs: 2}");
    // The beasts belong to the fixture's scene, which outlives the catalog, and so the prey
    // pointers stay good for the whole test.
    const Beast& fox = *catalog.Find<Beast>("fox");
    EXPECT_EQ(fox.legs, 4);
    EXPECT_EQ(fox.mood, Mood::Fierce);
    EXPECT_EQ(fox.eyes, 8);
    EXPECT_EQ(fox.prey.at(0)->legs, 2);
    EXPECT_EQ(fox.prey.at(0)->eyes, 2);
}

TEST_F(ContentTest, AFaultNamesItsFileLineAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"  wings: 2", "beasts.yaml:3: wings: is not a field here"},
        {"  legs: many", "beasts.yaml:3: legs: must be a whole number from -9999 to 9999, not"},
        {"  legs: 99999999999", "beasts.yaml:3: legs: must be a whole number from -9999 to 9999"},
        {"  legs: 2147483647", "beasts.yaml:3: legs: must be a whole number from -9999 to 9999"},
        {"  legs: -10000", "beasts.yaml:3: legs: must be a whole number from -9999 to 9999"},
        {"  eyes: 0", "beasts.yaml:3: eyes: must be a whole number from 1 to 8, not \"0\""},
        {"  eyes: 9", "beasts.yaml:3: eyes: must be a whole number from 1 to 8, not \"9\""},
        {"  legs: [4]", "beasts.yaml:3: legs: must be a single value"},
        {"  legs: 3", "beasts.yaml:3: legs: come in pairs"},
        {"  mood: Calm", "beasts.yaml:3: mood: is given twice"},
        {"  prey:\n    - hen", "beasts.yaml:4: prey: there is no beast \"hen\""},
        {"  prey: &loop [*loop]", "beasts.yaml:3: prey: is nested too deeply"},
        {"- id: hen", "beasts.yaml:3: mood: is missing"},
        {"- {id: hen, mood: Sly}", "beasts.yaml:3: mood: must be one of Calm, Fierce"},
        {"- id: fox", "beasts.yaml:3: id: the beast \"fox\" already stands at beasts.yaml:1"},
        {"  legs: 4: 4", "beasts.yaml:3: "},
    };
    for (const auto& [addition, expected] : cases) {
        try {
            Load("- id: fox\n  mood: Fierce\n" + addition);
            ADD_FAILURE() << "accepted " << addition;
        } catch (const ContentError& error) {
            // The message is cut to the length of the expected text, so an entry may give just the
            // beginning. The last case relies on this: it checks the position and leaves the rest
            // of the message open.
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
        }
    }
}

// The parser would put marks that no font draws in place of the broken bytes.
TEST(NodeTest, AFileThatIsNotUtf8IsRefusedAtTheFieldOfItsFirstBrokenByte) {
    // These names take two, three and four bytes per character, so a check that merely refused
    // bytes above 127 would fail here.
    for (const char* fine : {"é", "勇", "\xef\xbf\xbd", "\xf0\x9f\x90\x88"}) {
        EXPECT_NO_THROW(Node::Parse(std::string("- id: fox\n  name: ") + fine, "beasts.yaml"));
    }
    // The valid "Old " before the broken bytes makes sure that the whole value is searched, not
    // just its first byte.
    for (const char* broken : {"\x80", "\xe9t\xe9", "\xe5\x8b", "\xc0\xaf", "\xed\xa0\x80",
                               "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_THAT(
            [&] { Node::Parse(std::string("- id: fox\n  name: Old ") + broken, "beasts.yaml"); },
            testing::ThrowsMessage<ContentError>(
                testing::StrEq("beasts.yaml:2: name: holds a byte that is not UTF-8")))
            << testing::PrintToString(broken);
    }
    // Where no field stands on the line, the line alone is named.
    EXPECT_THAT([] { Node::Parse("- text: |\n    one\n    tw\xf6\n", "beasts.yaml"); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq("beasts.yaml:3: holds a byte that is not UTF-8")));
}

// A file emptied by mistake would otherwise be reported as the fault of whatever names its cards.
TEST(ContentFilesTest, AFileWithoutEntriesIsRefusedByItsOwnName) {
    const TemporaryFolder folder;
    // The first file is sound, so the refusal must single out the second. The message is matched
    // by its end because the temporary folder's path comes before it.
    folder.Write("cards/a.yaml", "- {id: fox}");
    folder.Write("cards/b.yaml", "");
    ContentFiles files(folder.Path());
    EXPECT_THAT(
        [&] { files.EntriesIn("cards"); },
        testing::ThrowsMessage<ContentError>(testing::EndsWith("b.yaml:1: holds no entries")));
}

// Nine levels of ten aliases each would build a billion values from a few hundred bytes.
TEST(NodeTest, AFileThatAliasesBlowUpIsRefused) {
    // Level 0 holds ten plain values, and each further level lists the one below ten times: level
    // 1 becomes "a1: &a1 [*a0, *a0, ...]" and stands for 100 values, level 8 for 10^9.
    std::string yaml = "a0: &a0 [lol, lol, lol, lol, lol, lol, lol, lol, lol, lol]\n";
    for (int level = 1; level < 9; ++level) {
        const std::string below = "*a" + std::to_string(level - 1);
        yaml += "a" + std::to_string(level) + ": &a" + std::to_string(level) + " [" + below;
        // Starts at 1 because the line above has already written the first of the ten aliases.
        for (int copy = 1; copy < 10; ++copy) yaml += ", " + below;
        yaml += "]\n";
    }
    EXPECT_THAT([&] { Node::Parse(yaml, "laughs.yaml"); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::StartsWith("laughs.yaml:"),
                                   testing::HasSubstr("makes the file hold too many values"))));
}

}  // namespace
}  // namespace tarnwick
