/*
 * Turns published events into dialogs: a handler stores what it was given, and Open shows the text
 * and plays the animation. Notices pass through a queue, from which RequestNext takes the oldest
 * once none is showing or scheduled, and hiding a notice brings on the next. Questions are not
 * queued, so a new one replaces the text and the stored answers of the one before it in the same
 * dialog.
 */
#include "meta/dialogs/dialogs.h"

#include <utility>

#include "platform/graphics/animation.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"

namespace tarnwick {
namespace {

// Both count from the request for a notice.
constexpr float kSecondsUntilShown = 0.8F;
// As both times start together, a notice is on the screen for 0.2 seconds before a tap can close
// it.
constexpr float kSecondsUntilClosable = 1;
/// What is left of the shade behind a notice that talks about the screen.
constexpr float kThinShade = 0.25F;

/// How many of the subjects the place would hide, in fractions of each.
float Hidden(const std::vector<Rect>& subjects, const GameObject& place) {
    // Each overlap is divided by its subject's own area, so a small subject weighs as much as a
    // large one. A place that covers half of one subject and all of another scores 1.5.
    float hidden = 0;
    for (const Rect& subject : subjects) {
        const Rect overlap = subject.Intersection(place.ScreenPlacement().Bounds());
        if (overlap.IsEmpty()) continue;
        hidden += overlap.Size().x * overlap.Size().y / (subject.Size().x * subject.Size().y);
    }
    return hidden;
}

}  // namespace

void Dialog::Describe(Fields& fields) {
    fields.Required("notificationText", notificationText);
}

void Dialog::Open(std::string text) {
    Object().SetActive(true);
    notificationText->SetText(std::move(text));
    Object().Get<Animation>().Play();
}

// A copy, since hiding or answering may open the next question, which replaces the stored answer.
void Dialog::Answer(std::function<void()> answer) {  // NOLINT(performance-unnecessary-value-param)
    HideMenu();
    // A question may come without an action, and calling an empty std::function would throw.
    if (answer) answer();
}

void NotificationMenu::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("panel", _panel);
    fields.Required("shade", _shade);
    fields.Required("places", _places);
}

void NotificationMenu::Offer(Operations& operations) {
    operations("OnPointerClick", &NotificationMenu::OnPointerClick);
}

void NotificationMenu::OnStart() {
    Listen<&NotificationMenu::OnNotificationShown>();
}

void NotificationMenu::OnNotificationShown(const NotificationShownEvent& notice) {
    // Must come before the push. RequestNext makes the same check, and would otherwise drop this
    // new notice together with the cancelled ones.
    ForgetCancelled();
    // The exchange hands the subjects to this notice alone, so the one after it starts with none
    // unless KeepNextClearOf is called again.
    _waiting.push_back({notice.notificationText, std::exchange(_nextSubjects, {})});
    RequestNext();
}

void NotificationMenu::RequestNext() {
    ForgetCancelled();
    if (_waiting.empty() || IsBusy()) return;
    Request next = std::move(_waiting.front());
    _waiting.pop_front();
    _closableFrom = GetScene().clock.Now() + ToTicks(kSecondsUntilClosable);
    After(kSecondsUntilShown, [this, next = std::move(next)] {
        // Without a function for the subjects the list is empty, which gives the first place and
        // the full shade.
        StandClearOf(next.subjects ? next.subjects() : std::vector<Rect>{});
        Open(next.text);
    });
}

bool NotificationMenu::IsBusy() const {
    // An active object means a notice is showing. The pending call covers the wait before that,
    // while the object is still hidden.
    return Object().IsActive() || GetScene().clock.HasCallsOf(*this);
}

// What waited was asked for before the calls were cancelled, like the notice on its way.
void NotificationMenu::ForgetCancelled() {
    // The exchange stores the new count and returns the old one. If 2 was seen and the clock now
    // says 3, the queue is cleared once, and the next call finds 3 on both sides and leaves it
    // alone.
    const int cancellations = GetScene().clock.CancelledAll();
    if (cancellations == std::exchange(_cancellationsSeen, cancellations)) return;
    _waiting.clear();
}

void NotificationMenu::StandClearOf(const std::vector<Rect>& subjects) {
    // Of equal places the first child wins, which is why they are ordered from best to worst.
    // There must be at least one child, as the minimum of an empty range is undefined.
    const GameObject& best = *std::ranges::min(
        _places->Children(), {}, [&](const GameObject* place) { return Hidden(subjects, *place); });
    _panel->SetAnchor(best.anchorMin);
    _panel->position = best.position;
    _panel->size = best.size;
    _shade->opacity = subjects.empty() ? 1 : kThinShade;
}

void NotificationMenu::OnPointerClick() {
    if (GetScene().clock.Now() >= _closableFrom) HideMenu();
}

void NotificationMenu::HideMenu() {
    Dialog::HideMenu();
    Publish(NotificationHiddenEvent{});
    // Has to follow the hiding, since RequestNext returns without doing anything while the object
    // is active.
    RequestNext();
}

void ConfirmDialogueMenu::Offer(Operations& operations) {
    Dialog::Offer(operations);
    operations("ConfirmClicked", [this] { Answer(_thingTodoOnConfirm); });
}

void ConfirmDialogueMenu::OnStart() {
    Listen<&ConfirmDialogueMenu::OnConfirmationShown>();
}

void ConfirmDialogueMenu::OnConfirmationShown(const ConfirmationShownEvent& question) {
    _thingTodoOnConfirm = question.onConfirmAction;
    Open(question.notificationText);
}

void ChoiceDialogueMenu::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("buttonText1", buttonText1);
    fields.Required("buttonText2", buttonText2);
}

void ChoiceDialogueMenu::Offer(Operations& operations) {
    operations("ConfirmClicked1", [this] { Answer(_thingTodoOnConfirm1); });
    operations("ConfirmClicked2", [this] { Answer(_thingTodoOnConfirm2); });
}

void ChoiceDialogueMenu::OnStart() {
    Listen<&ChoiceDialogueMenu::OnChoiceMenuShown>();
}

void ChoiceDialogueMenu::OnChoiceMenuShown(const ChoiceMenuShownEvent& question) {
    _thingTodoOnConfirm1 = question.onConfirmAction1;
    _thingTodoOnConfirm2 = question.onConfirmAction2;
    buttonText1->SetText(question.buttonText1);
    buttonText2->SetText(question.buttonText2);
    Open(question.notificationText);
}

}  // namespace tarnwick
