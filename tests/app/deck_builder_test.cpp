/*
 * Works the deck builder by taps, double taps and drags, with cards named by single letters, and
 * compares what is shown, taken and saved. A test calls Open first, which fills the collection,
 * the deck and the skills and shows the screen. Page then reads the free cards, Taken the chosen
 * ones, and ReadNotice the message a move has raised. Restart brings the state back from the save,
 * which shows whether a move was stored.
 */
#include "meta/hub/menu_system.h"
#include "support/collector.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

class DeckBuilderTest : public Collector {
protected:
    // The owned letters include the copies in the deck and the equipped skills: with "AAB" owned
    // and "A" in the deck, one A and one B stay free. The lists are filled before the screen is
    // shown, so that it is built from them.
    void Open(std::string_view owned, std::string_view deck, std::string_view skills = "") {
        StartCollecting();
        Cards().cardsOwned = Each(owned);
        Cards().cardsInDeck = Each(deck);
        Cards().skillsEquipped = Each(skills);
        HeroOf(*player).ShowDeckBuilder();
        player->Wait(1);
    }

    std::string Page() { return Shown(player->At("Collection/Grid/Slots")); }
    /// The deck, a slash and the skills.
    std::string Taken() {
        return Letters(Cards().cardsInDeck) + "/" + Letters(Cards().skillsEquipped);
    }
    GameObject& Free(const std::string& id) { return FindInCollection(*player, The(id)); }
    GameObject& Held(const std::string& id) { return FindInDeck(*player, The(id)); }

    // Here the answer "First" loads the slot and "Second" saves to it; both ask for confirmation.
    void UseSlot(const std::string& slot, const std::string& answer) {
        player->Tap("Saved/" + slot);
        player->Tap("ChoiceDialogueMenu/Panel/" + answer);
        Confirm(*player);
    }
};

TEST_F(DeckBuilderTest, TheCollectionShowsFreeCopiesByCostAndNameThroughFiltersAndPages) {
    // One of the two A's and the only H are in the deck, so A is shown once and H not at all. Nine
    // kinds are left for eight slots, which puts W alone on a second page.
    Open("WSAACBDEFGH", "AH");
    EXPECT_EQ(Page(), "Bx1 Cx1 Dx1 Ex1 Fx1 Gx1 Ax1 Sx1");
    // Going back from the first page leads round to the last.
    player->Tap("Grid/PreviousPage");
    EXPECT_EQ(Page(), "Wx1 - - - - - - -");
    player->Tap("Grid/NextPage");
    player->Tap("Filters/Row/Others");
    EXPECT_EQ(Page(), "Sx1 Wx1 - - - - - -");
    player->Tap("Filters/Row/Skills");
    EXPECT_EQ(Page(), "Wx1 - - - - - - -");
    player->Tap("Filters/Row/Others");
    player->Tap("Filters/Row/Skills");

    // The last page goes with its last card.
    PutIntoDeck(*player, The("W"));
    EXPECT_EQ(Page(), "Bx1 Cx1 Dx1 Ex1 Fx1 Gx1 Ax1 Sx1");
    EXPECT_FALSE(player->Find("Grid/NextPage"));

    // The narrower window has room for six slots, so A and S no longer fit on the first page.
    player->GetScene().SetScreenSize({960, 720});
    player->Step();
    EXPECT_EQ(Page(), "Bx1 Cx1 Dx1 Ex1 Fx1 Gx1");
}

TEST_F(DeckBuilderTest, DoubleTapsMoveCardsBothWaysAndEveryMoveIsSaved) {
    Open("AABST", "B", "T");
    // A single tap opens the zoomed view and moves nothing, even after 0.6 seconds. Tapping the
    // view closes it before the double taps begin.
    player->Tap(Free("A"));
    player->Wait(0.6F);
    EXPECT_EQ(Taken(), "B/T");
    player->Tap("HeroMenu/ZoomedCard");

    PutIntoDeck(*player, The("A"));
    PutIntoDeck(*player, The("A"));
    PutIntoDeck(*player, The("S"));
    EXPECT_EQ(Taken(), "BAA/TS");
    // Skills are not counted: B, A and A make three.
    EXPECT_EQ(TextAt("Deck/Count/Text"), "3");
    EXPECT_FALSE(player->Find("HeroMenu/ZoomedCard"));
    TakeOutOfDeck(*player, The("A"));
    TakeOutOfDeck(*player, The("T"));
    Restart();
    EXPECT_EQ(Taken(), "BA/S");
}

TEST_F(DeckBuilderTest, ADropMovesACardOnlyToWhereItBelongs) {
    Open("BSW", "B");
    // The first three drops go to the wrong place, a card among the skills or a skill into the
    // deck, and leave everything as it was.
    DragTo(Free("W"), "DeckBuilder/Skills");
    DragTo(Free("S"), "DeckBuilder/Deck");
    DragTo(Held("B"), "DeckBuilder/Skills");
    EXPECT_EQ(Taken(), "B/");
    DragTo(Free("W"), "DeckBuilder/Deck");
    DragTo(Free("S"), "DeckBuilder/Skills");
    EXPECT_EQ(Taken(), "BW/S");
    // Taking out the skill and B raises no notice, because W is still in the deck. The notice
    // comes when the last card leaves.
    DragTo(Held("S"), "DeckBuilder/Collection");
    DragTo(Held("B"), "DeckBuilder/Collection");
    EXPECT_EQ(ReadNotice(), "");
    DragTo(Held("W"), "DeckBuilder/Collection");
    EXPECT_EQ(Taken(), "/");
    EXPECT_THAT(ReadNotice(), HasSubstr("no cards remaining"));
}

TEST_F(DeckBuilderTest, RefusesAFourthSkillAndACopyThatIsNotOwned) {
    Open("BCSTUV", "B", "STU");
    PutIntoDeck(*player, The("V"));
    EXPECT_THAT(ReadNotice(), HasSubstr("already have 3 skills"));

    // The zoomed view of a card in the deck can be dragged as if from the collection.
    player->Tap(Held("B"));
    player->Wait(1);
    player->MoveTo(player->Reach(player->At("DeckBuilder/Collection")));
    DragTo(player->At("HeroMenu/ZoomedCard"), "DeckBuilder/Deck");
    EXPECT_EQ(Taken(), "B/STU");
}

// The questions are put together from pieces, and Chinese gets its own marks between them.
TEST_F(DeckBuilderTest, TheSlotQuestionsReadAsSentencesInEachLanguage) {
    const struct {
        int language;
        std::string choice, question, saved, loaded;
    } languages[] = {
        {0, "Load or save deck in slot 2?",
         "This will save your deck in slot number 2, are you sure?", "Deck 2 was saved",
         "Deck 2 was loaded"},
        {1, "要读取还是保存牌组槽位 2？", "这将把你的牌组保存到槽位 2，确定吗？", "牌组 2 已保存。",
         "牌组 2 已读取。"},
    };
    Open("AB", "A");
    for (const auto& [language, choice, question, saved, loaded] : languages) {
        player->Central().ms->SetLanguage(language);
        player->Tap("Saved/Second");
        EXPECT_EQ(TextAt("ChoiceDialogueMenu/Panel/Text"), choice);
        player->Tap("ChoiceDialogueMenu/Panel/Second");
        EXPECT_EQ(TextAt("ConfirmDialogueMenu/Panel/Text"), question);
        Confirm(*player);
        EXPECT_EQ(ReadNotice(), saved);
        UseSlot("Second", "First");
        EXPECT_EQ(ReadNotice(), loaded);
    }
}

TEST_F(DeckBuilderTest, ASavedDeckComesBackWithoutTheCopiesNoLongerOwned) {
    Open("AABCST", "ABAC", "ST");
    UseSlot("Second", "Second");
    EXPECT_EQ(ReadNotice(), "Deck 2 was saved");
    // This empties the deck and keeps the skills. Slot 2 is untouched and holds deck and skills in
    // one list, cards first.
    player->Tap("Deck/Count");
    Confirm(*player);
    Restart();
    EXPECT_EQ(Taken(), "/ST");
    EXPECT_EQ(Letters(Cards().deck2), "ABACST");

    // One A, the C and the S are still owned. Of the saved A, B, A, C, S, T the second A, the B
    // and the T are therefore dropped on loading.
    Cards().cardsOwned = Each("ACS");
    HeroOf(*player).ShowDeckBuilder();
    player->Step();
    UseSlot("Second", "First");
    EXPECT_EQ(ReadNotice(), "Deck 2 was loaded");
    EXPECT_EQ(Taken(), "AC/S");
    // Nothing was saved in slot 3, so loading it clears both the deck and the skills.
    UseSlot("Third", "First");
    EXPECT_EQ(ReadNotice(), "Deck 3 was loaded");
    EXPECT_EQ(Taken(), "/");
}

}  // namespace
}  // namespace tarnwick
