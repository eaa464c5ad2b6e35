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
    // Opening a quest redraws the log and moves its rows, so the pointer is aimed afresh.
    ListenWhileEnabled<&Self::OnQuestLogChanged, QuestEntryExpandedEvent>();
    ListenWhileEnabled<&Self::OnSummaryOpened, PostMatchSummaryMenuOpenedEvent>();
    ListenWhileEnabled<&Self::OnCutSceneEnded, CutSceneEndedEvent>();
}

void TutorialControl::OnCharacterCreationOpened() {
    // Welcome is not digested here but in OnHeroMenuOpened, so the greeting returns until the
    // player gets that far.
    if (IsDone(Step::Welcome)) return;
    tutorialPointer->Hide();
    if (SC().AllSlotsEmpty()) {
        return ShowMessage(Text::Welcome);
    }
    // With a used slot the player is offered a way out. The first button digests TutorialComplete,
    // which disables the tutorial; the second has no action, and the lessons simply go on.
    Publish(
        ChoiceMenuShownEvent{.notificationText = Say(Text::WelcomeBack),
                             .onConfirmAction1 = [this] { DigestMessage(Step::TutorialComplete); },
                             .buttonText1 = Say(Text::NoThanks),
                             .buttonText2 = Say(Text::YesPlease)});
}

void TutorialControl::OnHeroMenuOpened() {
    HidePointers();
    // Reaching a screen counts as having learned the lesson that led to it; the handlers below
    // work the same way.
    DigestOnce(Step::Welcome);
    if (!IsDone(Step::LevelUpWarrior)) {
        tutorialPointer->PointAt(Sight::LevelUpButton, kButtonDelay);
        ShowMessage(Text::LevelUpAClass, {Sight::ClassButtons, Sight::LevelUpButton});
    }
    const HeroMenu& hero = *MS().heroMenu;
    // At total level 0 the message above is the one that fits, so LevelUp is kept for a later
    // visit with a level waiting.
    if (hero.GetRecordedHeroTotalLevel() > 0 && hero.IsLevelWaiting() &&
        DigestOnce(Step::LevelUp)) {
        ShowMessage(Text::AnyClass, {Sight::ClassButtons, Sight::LevelUpButton});
    }
}

void TutorialControl::OnCardChoiceOpened() {
    HidePointers();
    DigestOnce(Step::LevelUpWarrior);
    if (IsDone(Step::ChooseCard)) return;
    ShowMessage(Text::NewCards, {Sight::OfferedCards});
}

void TutorialControl::OnDeckBuilderOpened() {
    HidePointers();
    DigestOnce(Step::ChooseCard);
    if (IsDone(Step::ExplainSkillsAndDeck)) return;
    tutorialPointer2->Slide(Sight::SpareCard, Sight::DeckList, Ease::InOutSine, kCollectionDelay);
    ShowMessage(Text::SkillsAndDeck, {Sight::SkillRow, Sight::SpareCard, Sight::DeckList});
}

void TutorialControl::OnCardPutInDeck() {
    HidePointers();
    DigestOnce(Step::ExplainSkillsAndDeck);
    if (IsDone(Step::GoToCampaign)) return;
    tutorialPointer->PointAt(Sight::CloseButton);
    ShowMessage(Text::CardInDeck, {Sight::DeckList, Sight::CloseButton});
}

void TutorialControl::OnCampaignOpened() {
    HidePointers();
    DigestOnce(Step::GoToCampaign);
    // FirstQuest is digested on the player's first turn in battle, so the pointer returns on each
    // visit until then.
    if (!IsDone(Step::FirstQuest)) {
        tutorialPointer->PointAt(Sight::WayToBattle);
        ShowMessage(Text::MainMap, {Sight::WayToBattle});
    }
    if (IsDone(Step::LevelUp) && DigestOnce(Step::SideQuest)) {
        ShowMessage(Text::KeepExploring);
        // Must follow ShowMessage, which says nothing once TutorialComplete is digested.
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
            // Some of these may be done already. A name listed twice changes nothing, because the
            // lookup only asks whether it is there.
            DigestMessage(step);
        }
    }
    // The rewards are explained at each summary until OnCutSceneEnded digests ContinueToExplore.
    if (IsDone(Step::ContinueToExplore)) return;
    ShowMessage(Text::Rewards, {Sight::RewardCard});
}

void TutorialControl::OnCutSceneEnded() {
    // Cut scenes before the first finished fight are passed over.
    if (!IsDone(Step::FinishCombat)) return;
    if (IsDone(Step::Guard) && !IsDone(Step::LevelUp) && MS().heroMenu->IsLevelWaiting()) {
        ShowMessage(Text::LevelWaiting, {Sight::HeroMenuButton});
        tutorialPointer->PointAt(Sight::HeroMenuButton, kButtonDelay);
    }
    // This opens the Guard lesson in OnTurnReady, which waits for this step. For that reason the
    // two messages here do not meet in one call: the one above needs Guard.
    if (DigestOnce(Step::ContinueToExplore)) {
        ShowMessage(Text::ToughFight, {Sight::QuestButton});
    }
}

}  // namespace tarnwick
