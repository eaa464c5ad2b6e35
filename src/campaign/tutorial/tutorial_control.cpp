/*
 * Decides whether the tutorial may speak, remembers which lessons are over, and shows its messages
 * clear of what they talk about. Progress is a list of step names in the save slot; DigestMessage
 * adds one and saves at once. OnStart registers the handlers for menus and battles, and these test
 * the steps, aim the pointers and call ShowMessage. Advice after a lost campaign game takes a
 * separate way and works without the tutorial.
 */
#include "campaign/tutorial/tutorial_control.h"

#include "campaign/tutorial/tutorial_pointer.h"
#include "engine/battle/game_control.h"
#include "meta/dialogs/dialogs.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/screens/screen_fields.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {
namespace {

/// The room that a pointer takes about its tip, in heights of the screen.
constexpr float kPointerRoom = 0.12F;

}  // namespace

void TutorialControl::Describe(Fields& fields) {
    fields.Required("tutorialPointer", tutorialPointer);
    fields.Required("tutorialPointer2", tutorialPointer2);
    fields.Required("sights", _sights);
    fields.Required("notice", _notice);
}

void TutorialControl::OnStart() {
    HidePointers();
    ListenToMenus();
    ListenToBattles();
    ListenWhileEnabled<&TutorialControl::HidePointers, CutSceneShownEvent>();
    ListenWhileEnabled<&TutorialControl::HidePointers, EncounterEntryTappedEvent>();
    Listen<&TutorialControl::OnGameEnded>();
    Listen<&TutorialControl::OnGameExited>();
}

bool TutorialControl::TutorialEnabled() const {
    return IsUnfinished() && GC().gameMode == GameMode::Campaign;
}

bool TutorialControl::IsUnfinished() const {
    return SC().saveProgress && !IsTutorialComplete();
}

bool TutorialControl::IsTutorialComplete() const {
    return IsDone(Step::TutorialComplete);
}

bool TutorialControl::HasDigestedMessageType(TutorialMessageType step) const {
    // Steps are stored by name, so renaming one makes older saves count it as not done.
    return Contains(SC().tutorialProgress.tutorialMessageIDsShown, NameOf(step));
}

void TutorialControl::DigestMessage(TutorialMessageType step) {
    SC().tutorialProgress.tutorialMessageIDsShown.push_back(NameOf(step));
    SC().SaveGame();
}

bool TutorialControl::DigestOnce(Step step) {
    if (IsDone(step)) return false;
    DigestMessage(step);
    return true;
}

void TutorialControl::ShowMessage(Text text, std::vector<Sight> subjects) {
    if (!TutorialEnabled()) return;
    // A new message cancels a waiting invitation, so a caller that wants one must set the flag
    // afterwards.
    _zoomInvitationWaits = false;
    // The open hand lies over the hero and what stands beside it.
    if (GC().GetGameState() == GameState::Playing) CS().ShrinkHand();
    // Must come before the event, as it applies to the next notification. The areas are worked out
    // when the notice calls this.
    _notice->KeepNextClearOf([this, subjects = std::move(subjects)] { return AreasOf(subjects); });
    Publish(NotificationShownEvent{.notificationText = Say(text)});
}

std::string TutorialControl::Say(Text text) const {
    // The English text is itself the key, so a changed wording needs its translations keyed anew.
    return MS().GetLocalizedString(std::string(EnglishOf(text)));
}

std::vector<Rect> TutorialControl::AreasOf(const std::vector<Sight>& subjects) const {
    std::vector<Rect> areas;
    for (const Sight subject : subjects) {
        if (const auto area = _sights->Locate(subject)) areas.push_back(*area);
    }
    // At a screen height of 1000 the room is 120.
    const float room = GetScene().ScreenSize().y * kPointerRoom;
    for (const auto& pointer : {tutorialPointer, tutorialPointer2}) {
        if (const auto route = pointer->GetRoute()) {
            areas.push_back(Rect::Around(route->from, {room, room}).Including(route->to));
        }
    }
    return areas;
}

void TutorialControl::HidePointers() {
    tutorialPointer->Hide();
    tutorialPointer2->Hide();
}

// The mode is read now, because the Arena has left it by the time that the exit arrives here.
void TutorialControl::OnGameEnded(const GameEndedEvent& result) {
    HidePointers();
    // Kept for OnGameExited; each ended game overwrites it, so a win clears an earlier loss.
    _lostInCampaign = !result.p1win && GC().gameMode == GameMode::Campaign;
}

// This advice outlasts the tutorial.
void TutorialControl::OnGameExited(const GameExitedEvent& /*result*/) {
    HidePointers();
    if (!_lostInCampaign) return;
    // Published directly, because ShowMessage would stay silent after the tutorial.
    Publish(NotificationShownEvent{.notificationText = Say(Text::DownNotOut)});
}

}  // namespace tarnwick
