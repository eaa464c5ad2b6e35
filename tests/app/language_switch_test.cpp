#include <regex>

#include "app/folders.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/content/content_files.h"
#include "platform/content/node.h"
#include "platform/scene/shown_objects.h"
#include "platform/text/label.h"
#include "rig/play/campaign.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::IsEmpty;

/// The shown texts that still hold an English word, markup and the hero's own name aside.
std::vector<std::string> EnglishOnScreen(Driver& driver) {
    static const std::regex kMarkup("<[^>]*>");
    static const std::regex kWord("[A-Za-z]{3,}");
    const HeroMenu& hero = HeroOf(driver);
    const std::string heroName = hero.heroSavedProgress ? hero.GetHeroName() : "";
    std::vector<std::string> found;
    for (const ShownObject& shown : ObjectsToDraw(driver.GetScene().Root())) {
        auto* label = shown.object->GetComponent<Label>();
        if (!label || label->Text() == heroName) continue;
        if (std::regex_search(std::regex_replace(label->Text(), kMarkup, ""), kWord)) {
            found.push_back(shown.object->Path() + ": " + label->Text());
        }
    }
    return found;
}

class LanguageTest : public PlayedGame {
protected:
    void ChooseLanguage(int entry) {
        OpenOptions(*player);
        player->Tap("Language/Dropdown");
        player->Tap("Option " + std::to_string(entry));
        player->Tap("OptionsMenu/Panel/Close");
    }
};

// Texts put together in code are made again, and not only those that name a translation.
TEST_F(LanguageTest, TheScreensFollowAChangeOfLanguageAtOnce) {
    Start();
    BeginCampaign(*player);
    const std::vector<std::function<void()>> screens = {
        [] {}, [&] { player->Tap("HeroMenuButton"); }, [&] { player->Tap("HeroMenu/Tabs/Deck"); }};
    for (const auto& open : screens) {
        open();
        ReadNotices(*player);
        ChooseLanguage(1);
        EXPECT_THAT(EnglishOnScreen(*player), IsEmpty());
        ChooseLanguage(0);
    }
}

TEST_F(LanguageTest, TheModesFollowAChangeOfLanguageAtOnce) {
    for (const char* mode : {"Puzzles", "Arena", "Gauntlet"}) {
        Start();
        OpenMode(*player, mode);
        ReadNotices(*player);
        ChooseLanguage(1);
        EXPECT_THAT(EnglishOnScreen(*player), IsEmpty()) << mode;
    }
}

// The converter's wrong picks among the Traditional forms of one Simplified character, its
// computing words, the mainland words where Taiwan reads others, and the quotes that Taiwan writes
// otherwise stay put right in every built text.
TEST(TraditionalChineseTest, NoTextKeepsAFormThatTheConverterGetsWrong) {
    const std::vector<std::string> wrong = {
        "赤發",     "鍾",       "奧索裡",   "那隻會",     "併為",   "週全",           "佇列",
        "儲存完好", "“",        "”",        "只靴筒",     "捱打",   "閤眼",           "精英",
        "槽位",     "當前效果", "當前牌組", "當前的法力", "英寸",   "Discord 聊天群", "衣兜",
        "你兜裡",   "這兒沒人", "那兒。",   "哪兒",       "這活兒", "活兒沒人"};
    const auto files = YamlFilesIn(AssetFolder() / "translations/TraditionalChinese");
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        const Node table = Node::ReadFile(file);
        for (const Node& entry : table.Members()) {
            if (!entry.IsText()) continue;
            for (const std::string& form : wrong) {
                EXPECT_EQ(entry.Text().find(form), std::string::npos)
                    << entry.Place() << ": " << form;
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
