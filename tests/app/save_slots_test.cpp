/*
 * Checks how heroes are kept in the save slots: the stored form, creating, choosing and deleting
 * them, and what happens to a slot that cannot be read. Tests either make a hero through the menus
 * or write a slot's text straight into storage, and then open the campaign or load the slot
 * directly. Storage outlives a restart within a test, so several heroes or damaged slots can
 * follow one another. Text written by hand has to be in place before the slot is loaded.
 */
#include "engine/cards/hero.h"
#include "meta/hero/hero_menu.h"
#include "meta/saving/save_control.h"
#include "platform/text/label.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "support/deciphered.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveSlotsTest : public PlayedGame {
protected:
    HeroMenu& Hero() { return HeroOf(*player); }
    SaveControl& Slots() { return *player->Central().sc; }

    void OpenCampaign() {
        Start();
        OpenMode(*player, "Campaign");
    }

    // Goes past the game's own saving, so a slot can hold text that the game would never write.
    void StoreSlot(int slot, const std::string& name, const std::string& stored) {
        Stored().SetString("name" + std::to_string(slot), name);
        Stored().SetString("save" + std::to_string(slot), stored);
    }

    void TapSlot(int slot) { player->Tap("Rows/Slot" + std::to_string(slot)); }

    void StartAnotherHero(int slot) {
        TapSlot(slot);
        // No tutorial prompts.
        player->Tap("ChoiceDialogueMenu/Panel/First");
    }

    // Each call reads one notice and closes it, so calls in a row read notices in the order they
    // come. The text is copied first, because it is needed after the notice has gone.
    std::string Notice() {
        player->Wait(1);
        std::string text = player->At("NotificationMenu").Get<Label>("Panel/Text").Text();
        DismissNotice(*player);
        return text;
    }
};

// The outer record comes from the game's own writer and is sound, so a test can damage just the
// hero's or the quests' part inside it.
std::string SlotWith(const std::string& heroText, const std::string& questText = "") {
    return SaveProgress{.heroSavedProgress = heroText, .questSavedProgress = questText}
        .SaveToString();
}

// The names come in the order they are stored, which lets a test check the order as well. The text
// must be a JSON object.
std::vector<std::string> MembersOf(const std::string& text) {
    const Json json = Json::Parse(text).value();
    std::vector<std::string> names;
    for (const auto& [name, value] : *json.As<Json::Object>()) names.push_back(name);
    return names;
}

TEST_F(SaveSlotsTest, ASlotHoldsItsFourRecordsWithTheirMembersInOrder) {
    Start();
    CreateFirstHero(*player, "Maren");
    TakeClassLevel(*player, HeroClass::Priest);

    const std::string text = DecipheredByOpenSsl(Stored().GetString("save0"));
    // Stops the test on a mismatch, because the records below are picked by their position in this
    // list.
    ASSERT_THAT(MembersOf(text), ElementsAre("heroSavedProgress", "questSavedProgress",
                                             "tutorialSavedProgress", "cardsPurchased"));
    // The object is copied, since the parsed text it comes from is gone at the end of the line.
    const Json::Object slot = *Json::Parse(text).value().As<Json::Object>();
    // Each record is itself JSON kept as a string within the JSON, so it has to be parsed a second
    // time.
    const auto nested = [&](int index) { return *slot[index].second.As<std::string>(); };
    EXPECT_THAT(
        MembersOf(nested(0)),
        ElementsAre("warriorLevel", "mageLevel", "priestLevel", "rogueLevel", "necromancerLevel",
                    "monkLevel", "ninjaLevel", "xp", "gold", "cardIDsOwned", "cardIDsInDeck",
                    "cardIDsEquippedSkills", "avatarImageInt", "heroName", "balancingPercentage",
                    "hardMode", "deck1Strings", "deck2Strings", "deck3Strings"));
    EXPECT_THAT(nested(0), HasSubstr(R"("mageLevel":0,"priestLevel":1,"rogueLevel":0)"));
    EXPECT_THAT(MembersOf(nested(1)), ElementsAre("questStringsAvailable", "battleStringsCompleted",
                                                  "currentLocationString"));
    EXPECT_THAT(MembersOf(nested(2)), ElementsAre("tutorialMessageIDsShown"));
    EXPECT_EQ(Stored().GetString("name0"), "Maren");
}

TEST_F(SaveSlotsTest, ASecondHeroMayBeHardAndIsFoundAgainAsItWasMade) {
    // Holds markup, quotes, a backslash followed by an n, and characters of several bytes, all of
    // which must come through saving and loading unchanged.
    const std::string name = "<b>\"旅人\"\\n</b> 😀";
    OpenCampaign();
    EXPECT_FALSE(player->Find("Form/Difficulty"));
    // Two characters, though six bytes in UTF-8, so the length must be counted in characters for
    // this to be refused.
    NameHero(*player, "旅人");
    EXPECT_EQ(Notice(), "Please enter a name with more than 2 characters.");
    EXPECT_FALSE(Stored().HasKey("save0"));
    NameHero(*player, "!");
    const std::string first = Stored().GetString("save0");

    OpenCampaign();
    StartAnotherHero(5);
    // One step back from the first picture comes round to the last, which the check of the sprite
    // below relies on.
    player->Tap("CharacterCreationMenu/Panel/Previous");
    player->Tap("Form/Difficulty");
    NameHero(*player, name);

    OpenCampaign();
    // No slot is tapped, since the one used last is already chosen.
    player->Tap("Slots/Panel/Play");
    EXPECT_EQ(Notice(), "Please choose a class to level up before continuing.");
    EXPECT_EQ(Hero().GetHeroCard().GetCardName(), name);
    // With markup off, the tags in the name are shown as they were typed.
    EXPECT_FALSE(player->At("Hero/Name").Get<Label>("Text").markup);
    EXPECT_EQ(Hero().GetHeroCard().GetSprite(), Hero().avatarSprites.back());
    EXPECT_TRUE(Hero().hardMode);
    EXPECT_EQ(Hero().balancingPercentage, 35);
    EXPECT_EQ(Stored().GetString("save0"), first);
}

TEST_F(SaveSlotsTest, EightSlotsAreFilledAndDeletedAgain) {
    for (int slot = 0; slot < SaveControl::kSlotCount; ++slot) {
        OpenCampaign();
        // With all slots empty the campaign goes straight to creating a hero, so only later heroes
        // need a slot tapped.
        if (slot > 0) StartAnotherHero(slot);
        NameHero(*player, "Hero " + std::to_string(slot));
    }
    OpenCampaign();
    for (int slot = 0; slot < SaveControl::kSlotCount; ++slot) {
        EXPECT_EQ(Slots().GetSlotNames()[slot], "Hero " + std::to_string(slot));
        TapSlot(slot);
        player->Tap("Slots/Panel/Delete");
        Confirm(*player);
        EXPECT_FALSE(Stored().HasKey("save" + std::to_string(slot)));
        EXPECT_FALSE(player->Find("Slots/Panel/Play"));
    }
    // Once the last hero is deleted there is nothing left to choose from, and the main menu comes
    // back.
    EXPECT_TRUE(Slots().AllSlotsEmpty());
    EXPECT_TRUE(player->Find("MainMenu/Play"));
}

TEST_F(SaveSlotsTest, OnlyASlotWithAHeroIsPreselectedAndNothingIsSavedBeforeALoad) {
    // Slot 2 holds a hero, slot 3 is empty, and -4 and 99 are no slots at all. Only the first may
    // be chosen in advance.
    for (const int lastSlot : {2, 3, -4, 99}) {
        Start();
        StoreSlot(2, "Maren", "untouched");
        Stored().SetInt("currentSlotNum", lastSlot);
        OpenCampaign();
        EXPECT_EQ(player->Find("Slots/Panel/Play") != nullptr, lastSlot == 2) << lastSlot;
        // No hero is loaded yet, so saving now must not write over the slot that is merely chosen.
        Slots().SaveGame();
        Hero().SaveHeroProgress();
        EXPECT_EQ(Stored().GetString("save2"), "untouched");
    }
}

TEST_F(SaveSlotsTest, ADamagedSlotIsKeptAsideAndLeadsToHeroCreation) {
    int kept = 0;
    // The cases run from text that is no record at all to records that parse but hold refused
    // values, such as a level below zero. In the last the hero is sound and only the quests are
    // wrong, yet the whole slot is set aside.
    for (const std::string& damaged :
         {std::string("not a record"), SlotWith("{"), SlotWith(R"({"avatarImageInt": 500})"),
          SlotWith(R"({"mageLevel": -1})"), SlotWith(R"({"mageLevel": 5, "monkLevel": 5})"),
          SlotWith(R"({"cardIDsEquippedSkills": ["Quarter staff"]})"),
          SlotWith(R"({"heroName": "Maren"})", R"({"battleStringsCompleted": 3})")}) {
        SCOPED_TRACE(++kept);
        Start();
        StoreSlot(0, "Maren", damaged);
        StoreSlot(1, "Osk", "untouched");
        OpenMode(*player, "Campaign");
        player->Tap("Slots/Panel/Play");

        EXPECT_TRUE(player->Find("CharacterCreationMenu"));
        EXPECT_THAT(Notice(), HasSubstr("kept aside"));
        // Storage lasts through all the rounds, so the number grows by one with each: the third
        // damaged text is found under "damaged.save0.3".
        EXPECT_EQ(Stored().GetString("damaged.save0." + std::to_string(kept)), damaged);
        EXPECT_FALSE(Stored().HasKey("name0"));
        // The neighbouring slot cannot be read either, but nobody opened it, so it stays as it is.
        EXPECT_EQ(Stored().GetString("save1"), "untouched");
    }
}

// The welcome comes at once after the report, and must not take its place unseen.
TEST_F(SaveSlotsTest, TheReportOfADamagedSlotIsSeenBeforeTheWelcome) {
    Start();
    StoreSlot(0, "Maren", "QUJDREVGR0g=");
    OpenMode(*player, "Campaign");
    player->Tap("Slots/Panel/Play");
    // Closing the report must bring up the welcome next, and after that no third notice may
    // follow.
    EXPECT_THAT(Notice(), HasSubstr("kept aside"));
    EXPECT_EQ(Notice(), "Welcome to Tarnwick Cards!\nCreate your hero and begin your adventure!");
    player->Wait(1);
    EXPECT_FALSE(player->Find("NotificationMenu"));
}

TEST_F(SaveSlotsTest, ACardThatIsGoneIsDroppedAndTheRestKeepTheirOrder) {
    Start();
    StoreSlot(0, "Maren",
              SlotWith(R"({"deck2Strings": ["Quarter staff", "Gone", "Caleb", "Quarter staff"]})"));
    Slots().LoadSlot(0);
    // Only the unknown card goes. The repeated one stays twice, on either side of the other, and
    // the loss is logged.
    EXPECT_THAT(IDsOf(Hero().cards.deck2), ElementsAre("Quarter staff", "Caleb", "Quarter staff"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Cant find Card with ID: Gone"));
}

TEST_F(SaveSlotsTest, ADeckWithMoreCopiesThanOwnedLoadsWithThoseOwned) {
    Start();
    StoreSlot(0, "Maren", SlotWith(R"({"cardIDsOwned": ["Hedgerow Fox", "Caleb"],
        "cardIDsInDeck": ["Hedgerow Fox", "Caleb", "Hedgerow Fox", "Caleb"],
        "deck1Strings": ["Hedgerow Fox", "Hedgerow Fox"], "gold": 7})"));
    Slots().LoadSlot(0);
    // One copy of each card is owned and the deck asks for two, so the later copies are left out.
    // The stored deck below is not cut down and keeps both its copies.
    EXPECT_THAT(IDsOf(Hero().cards.cardsInDeck), ElementsAre("Hedgerow Fox", "Caleb"));
    EXPECT_THAT(IDsOf(Hero().cards.deck1), ElementsAre("Hedgerow Fox", "Hedgerow Fox"));
    EXPECT_EQ(Hero().heroSavedProgress->gold, 7);
}

}  // namespace
}  // namespace tarnwick
