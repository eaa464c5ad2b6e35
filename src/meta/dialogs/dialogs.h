#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/menu_events.h"
#include "meta/hub/menu.h"
#include "platform/geometry/rect.h"
#include "platform/time/clock.h"

// Each dialog is opened by publishing its event, and shows its texts as they are given.

namespace tarnwick {

class Label;

/// A text on a panel that fades in over everything else, by the `Animation` on its object.
class Dialog : public Menu {
public:
    Handle<Label> notificationText;

    void Describe(Fields& fields) override;

protected:
    void Open(std::string text);
    /// Hides the dialog first, so that the answer may open another.
    void Answer(std::function<void()> answer);
};

/// A notice that appears after a moment, and closes on a tap once there was time to see it. A
/// notice asked for while another is on its way or showing waits until that one is closed, so that
/// none is replaced before it was seen.
class NotificationMenu : public Dialog {
public:
    /// Gives parts of the screen, in pixels.
    using Areas = std::function<std::vector<Rect>()>;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;
    /// Has the next notice stand aside for what it talks about, which is looked for as it opens.
    void KeepNextClearOf(Areas subjects) { _nextSubjects = std::move(subjects); }
    /// Always publishes `NotificationHiddenEvent`, also when no notice was showing.
    void HideMenu() override;

private:
    void OnStart() override;
    struct Request {
        std::string text;
        Areas subjects;
    };

    void OnNotificationShown(const NotificationShownEvent& notice);
    /// Brings on the oldest waiting notice, unless one is on its way or showing.
    void RequestNext();
    bool IsBusy() const;
    void ForgetCancelled();
    void OnPointerClick();
    void StandClearOf(const std::vector<Rect>& subjects);

    Handle<GameObject> _panel;
    Handle<GameObject> _shade;
    /// Its children are the shapes that the panel may take, from the best to the worst.
    Handle<GameObject> _places;

    Areas _nextSubjects;
    std::deque<Request> _waiting;
    int _cancellationsSeen = 0;
    Ticks _closableFrom = 0;
};

/// A question to confirm or to cancel.
class ConfirmDialogueMenu : public Dialog {
public:
    void Offer(Operations& operations) override;

private:
    void OnStart() override;
    void OnConfirmationShown(const ConfirmationShownEvent& question);

    std::function<void()> _thingTodoOnConfirm;
};

/// A question with two labelled answers.
class ChoiceDialogueMenu : public Dialog {
public:
    Handle<Label> buttonText1;
    Handle<Label> buttonText2;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnStart() override;
    void OnChoiceMenuShown(const ChoiceMenuShownEvent& question);

    std::function<void()> _thingTodoOnConfirm1;
    std::function<void()> _thingTodoOnConfirm2;
};

}  // namespace tarnwick
