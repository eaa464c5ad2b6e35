// What the tutorial says in the menus.

#include "campaign/tutorial/tutorial_control.h"
#include "campaign/tutorial/tutorial_pointer.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"

namespace tarnwick {
namespace {

// A pointer waits until its screen is laid out.
constexpr float kButtonDelay = 0.1F;
constexpr float kCollectionDelay = 0.3F;

}  // namespace

void TutorialControl::ListenToMenus() {
    using Self = TutorialControl;
    ListenWhileEnabled<&Self::OnCharacterCreationOpened, CharacterCreationMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnHeroMenuOpened, HeroMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnCardChoiceOpened, CardChoiceMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnDeckBuilderOpened, DeckBuilderMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnCardPutInDeck, PlayerPutCardInDeckEvent>();
    ListenWhileEnabled<&Self::OnCampaignOpened, CampaignMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnQuestLogChanged, QuestMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnQuestLogChanged, QuestEntryExpandedEvent>();
    ListenWhileEnabled<&Self::OnSummaryOpened, PostMatchSummaryMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnCutSceneEnded, CutSceneEndedEvent>();
}

void TutorialControl::OnCharacterCreationOpened() {
    if (IsDone(Step::Welcome)) return;
    tutorialPointer->Hide();
    if (SC().AllSlotsEmpty()) {
        return ShowMessage(
            "Welcome to Tarnwick Cards!\nCreate your hero and begin your adventure!");
    }
    Publish(ChoiceMenuShownEvent{
        .notificationText =
            MS().GetLocalizedString("Welcome back! Do you still want to see the tutorial prompts?"),
        .onConfirmAction1 = [this] { DigestMessage(Step::TutorialComplete); },
        .buttonText1 = MS().GetLocalizedString("No, thanks."),
        .buttonText2 = MS().GetLocalizedString("Yes, please!")});
}

void TutorialControl::OnHeroMenuOpened() {
    HidePointers();
    DigestOnce(Step::Welcome);
    if (!IsDone(Step::LevelUpWarrior)) {
        tutorialPointer->PointAt(Sight::LevelUpButton, kButtonDelay);
        ShowMessage(
            "Level up a class for your hero. If it's your first time, the Warrior class is a good "
            "choice.",
            {Sight::ClassButtons, Sight::LevelUpButton});
    }
    const HeroMenu& hero = *MS().heroMenu;
    if (hero.GetRecordedHeroTotalLevel() > 0 && hero.IsLevelWaiting() &&
        DigestOnce(Step::LevelUp)) {
        ShowMessage(
            "Each time you have enough XP to gain a level you may choose any class to improve.",
            {Sight::ClassButtons, Sight::LevelUpButton});
    }
}

void TutorialControl::OnCardChoiceOpened() {
    HidePointers();
    DigestOnce(Step::LevelUpWarrior);
    if (IsDone(Step::ChooseCard)) return;
    ShowMessage(
        "Each time you level up a class you gain access to new powerful cards! Hero Skills are "
        "used in combat, up to 3 can be brought to a battle.",
        {Sight::OfferedCards});
}

void TutorialControl::OnDeckBuilderOpened() {
    HidePointers();
    DigestOnce(Step::ChooseCard);
    if (IsDone(Step::ExplainSkillsAndDeck)) return;
    tutorialPointer2->Slide(Sight::SpareCard, Sight::DeckList, Ease::InOutSine, kCollectionDelay);
    ShowMessage(
        "Your new skills are already enabled on your hero as seen below. Put the last Minor "
        "Healing Potion into your deck on the right by double tapping or dragging it.",
        {Sight::SkillRow, Sight::SpareCard, Sight::DeckList});
}

void TutorialControl::OnCardPutInDeck() {
    HidePointers();
    DigestOnce(Step::ExplainSkillsAndDeck);
    if (IsDone(Step::GoToCampaign)) return;
    tutorialPointer->PointAt(Sight::CloseButton);
    ShowMessage(
        "Good. Now it's been placed in your deck on the right. Time to adventure! Click the close "
        "button at the top right and begin your first quest!",
        {Sight::DeckList, Sight::CloseButton});
}

void TutorialControl::OnCampaignOpened() {
    HidePointers();
    DigestOnce(Step::GoToCampaign);
    if (!IsDone(Step::FirstQuest)) {
        tutorialPointer->PointAt(Sight::WayToBattle);
        ShowMessage(
            "Here is the main map, begin your first quest by tapping on the quest icon. Then tap "
            "on a quest entry to open up a quest item and start your first battle!",
            {Sight::WayToBattle});
    }
    if (IsDone(Step::LevelUp) && DigestOnce(Step::SideQuest)) {
        ShowMessage(
            "Now you can continue to explore. You can tap to move around the map. Look out for "
            "side quests, stores and crafting spots. Enjoy the adventure!");
        DigestMessage(Step::TutorialComplete);
    }
}

void TutorialControl::OnQuestLogChanged() {
    HidePointers();
    if (!IsDone(Step::FirstQuest)) tutorialPointer->PointAt(Sight::WayToBattle);
}

void TutorialControl::OnSummaryOpened() {
    HidePointers();
    // Whoever has won needs no more lessons in the first battle's moves.
    if (DigestOnce(Step::FinishCombat)) {
        for (const Step step :
             {Step::MasterAttack, Step::Healing, Step::AttackAndEndTurn, Step::CounterAttacks}) {
            DigestMessage(step);
        }
    }
    if (IsDone(Step::ContinueToExplore)) return;
    ShowMessage(
        "Each encounter rewards you with experience points, gold coins and often cards to loot! "
        "You can add the cards into your deck in the deck builder.",
        {Sight::RewardCard});
}

void TutorialControl::OnCutSceneEnded() {
    if (!IsDone(Step::FinishCombat)) return;
    if (IsDone(Step::Guard) && !IsDone(Step::LevelUp) && MS().heroMenu->IsLevelWaiting()) {
        ShowMessage(
            "You have earned enough experience to gain a level! Choose your next class carefully "
            "in the hero menu at the top left.",
            {Sight::HeroMenuButton});
        tutorialPointer->PointAt(Sight::HeroMenuButton, kButtonDelay);
    }
    if (DigestOnce(Step::ContinueToExplore)) {
        ShowMessage(
            "Tough fight! After each battle all your cards are returned to your deck (even "
            "potions). Bring up the quest menu below to continue the adventure.",
            {Sight::QuestButton});
    }
}

}  // namespace tarnwick
