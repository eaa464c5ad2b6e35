#pragma once

#include <optional>

#include "campaign/tutorial/tutorial_sights.h"
#include "platform/time/ease.h"

namespace tarnwick {

/// One of the tutorial's two pointers. Its object is its tip. It stays with its sights as they
/// move, and is not drawn while they cannot be seen.
class TutorialPointer : public Component {
public:
    /// From where to where the tip goes, in pixels of the screen.
    struct Route {
        Vec2 from;
        Vec2 to;
    };

    void Describe(Fields& fields) override;

    /// Stands still beside the sight.
    void PointAt(Sight sight, float delay = 0);
    /// Shows a drag, over and over.
    void Slide(Sight from, Sight to, Ease ease = Ease::InOutSine, float delay = 0);
    /// Also drops a placement that is still to come.
    void Hide();

    /// Nothing while the pointer is not drawn.
    std::optional<Route> GetRoute() const;

private:
    void OnUpdate(float seconds) override;
    void ShowAfter(float delay);
    bool ComesFromTheRight(const Rect& sight) const;

    Handle<TutorialSights> _sights;
    Handle<GameObject> _art;

    Sight _from = Sight::OwnHero;
    std::optional<Sight> _to;
    Ease _ease = Ease::InOutSine;
    float _secondsShown = 0;
};

}  // namespace tarnwick
