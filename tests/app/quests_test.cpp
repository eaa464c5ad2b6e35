/*
 * Follows the quest log through a small campaign: which battles, places and quests are open, how a
 * saved record is brought up to date, and which rows the log shows. The tests mark battles as won
 * instead of fighting them, then read the result from the catalog, the record or the rows on the
 * screen. The last test spoils the campaign's own file and expects the start to refuse it.
 */
#include <fstream>

#include "campaign/quests/testing_control.h"
#include "support/small_campaign.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QuestsTest : public SmallCampaign {
protected:
    // Asks each battle itself, in the catalog's order, so the expected lists depend on that order
    // too.
    std::vector<std::string> AvailableBattles() {
        std::vector<std::string> ids;
        for (const Encounter* battle : player->Service<Catalog>().All<Encounter>()) {
            if (battle->IsBattleAvailable()) ids.push_back(battle->battleID);
        }
        return ids;
    }

    // The places come in the order of the enumeration, not in the order they open; that is why the
    // crossroads is listed ahead of the starting place.
    std::vector<LocationID> OpenPlaces() {
        return Filtered(EnumValues<LocationID>(),
                        [this](LocationID place) { return Quests().CanEnterLocation(place); });
    }

    // The rows of quests and of their battles are siblings in one panel, so an unfolded quest's
    // battles follow it in the list.
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const GameObject* row : Campaign().questMenu->questSlotsPanel->Children()) {
            names.push_back(row->name);
        }
        return names;
    }
};

TEST_F(QuestsTest, BattlesAndPlacesOpenInOrderAndStayOpenAfterARestart) {
    EXPECT_THAT(AvailableBattles(), ElementsAre("first", "secret1", "secret2"));
    EXPECT_THAT(OpenPlaces(), ElementsAre(LocationID::PortHaven));

    MarkWon({"first", "secret2"});
    Resume();
    EXPECT_THAT(Quests().ToRecord().questStringsAvailable,
                ElementsAre("journeytotheinn", "side", "alpha"));
    // Battles that are won leave the list, while the other secret stays open as before.
    EXPECT_THAT(AvailableBattles(), ElementsAre("second", "errand", "aside", "secret1"));
    EXPECT_THAT(OpenPlaces(), ElementsAre(LocationID::ForestCrossRoad, LocationID::PortHaven,
                                          LocationID::Neem, LocationID::Talak));
}

TEST_F(QuestsTest, AnOldRecordLosesWhatIsUnknownAndGainsTheQuestsItHasEarned) {
    SavedProgress old;
    // The record names one known quest, but the battle it has won also earns two more, which
    // loading must add. The unknown quest and battle are dropped, and the unknown place gives way
    // to the starting one.
    old.questStringsAvailable = {"gone", "journeytotheinn"};
    old.battleStringsCompleted = {"first", "gone"};
    old.currentLocationString = "Atlantis";
    Quests().Load(old);

    const SavedProgress record = Quests().ToRecord();
    EXPECT_THAT(record.questStringsAvailable, ElementsAre("journeytotheinn", "side", "alpha"));
    EXPECT_THAT(record.battleStringsCompleted, ElementsAre("first"));
    EXPECT_EQ(record.currentLocationString, "PortHaven");
}

TEST_F(QuestsTest, TheLogListsMainQuestsFirstAndOnlyTheBattlesReached) {
    MarkWon({"first"});
    Hub().OpenAllQuests();
    player->Tap("NavPanel/Quests");
    // The first tap unfolds the quest's battles and the second, further down, folds them away
    // again.
    player->Tap("journeytotheinn");
    EXPECT_THAT(Rows(), ElementsAre("alpha", "journeytotheinn", "first", "second", "side"));
    // Five rows share the 350, so each takes up 70.
    EXPECT_EQ(Campaign().questMenu->questSlotsPanel->size.y, 350);

    player->Tap("journeytotheinn");
    // This wins the only battle needed to finish the main quest, which then leaves the list until
    // the log is switched to all quests.
    MarkWon({"errand"});
    EXPECT_THAT(Rows(), ElementsAre("journeytotheinn", "side"));
    player->Tap("Buttons/Toggle");
    EXPECT_THAT(Rows(), ElementsAre("alpha", "journeytotheinn", "side"));
    EXPECT_EQ(TextAt("QuestMenu/Panel/Title/Text"), "All Quests");

    player->Tap("alpha");
    // A battle already won opens its closing text straight from the log. No journey is made, so
    // there is no local map afterwards.
    player->Tap("Content/errand");
    player->Wait(1);
    EXPECT_EQ(TextAt("EncounterMenu/Panel/Title/Text"), "Aftermath");
    player->Tap("Buttons/Continue");
    EXPECT_FALSE(Campaign().localMapMenu);
}

TEST_F(QuestsTest, TheDevelopersShortCutsOpenABattleAndGrantEveryReward) {
    TestingControl& aid = player->At("Services").Get<TestingControl>();
    // A battle made on the spot belongs to no quest, so nothing may be unlocked for it.
    aid.UnlockQuestForBattle(player->GetScene().Create<Encounter>());
    EXPECT_THAT(Quests().ToRecord().questStringsAvailable, ElementsAre("journeytotheinn"));

    aid.UnlockQuestForBattle(Battle("third"));
    // Opening the third battle counts the two before it as won, but not the third itself.
    EXPECT_THAT(Quests().ToRecord().battleStringsCompleted, ElementsAre("first", "second"));
    EXPECT_TRUE(Battle("third").IsBattleAvailable());

    const int owned = Count(Own().cards.cardsOwned);
    Hub().GetAllRewards();
    EXPECT_EQ(Count(Own().cards.cardsOwned), owned + 3);
}

TEST_F(QuestsTest, AStoryThatCannotBePlayedDoesNotLoad) {
    std::ifstream source(QuestFolder() / "small_campaign.yaml");
    // Read once before the loop, so each fault is put into the sound text and the faults do not
    // pile up.
    const std::string story(std::istreambuf_iterator<char>(source), {});
    const struct {
        const char *from, *to, *complaint;
    } faults[] = {
        {"spot: 5", "spot: 7", "spot: is not on the map"},
        {"spot: 5", "spot: 3", "spot: is also that of"},
        {"Talak, spot: 2", "Talak, spot: 1", "spot: is also that of"},
        {"[side, alpha,", "[alpha,", "questID: stands in no other"},
    };
    for (const auto& [from, to, complaint] : faults) {
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on the disk before the game starts and reads it.
        std::ofstream(QuestFolder() / "small_campaign.yaml") << ReplaceAll(story, from, to);
        EXPECT_THAT([this] { Start(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tarnwick
