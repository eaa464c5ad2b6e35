#pragma once

#include "engine/core/base_game_system.h"
#include "engine/core/battle_events.h"
#include "engine/core/view_events.h"
#include "platform/scene/game_object.h"

namespace tarnwick {

class Line;

/// The arrow that curves from the card being aimed to the pointer.
class ArrowControl : public BaseGameSystem {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate(float /*seconds*/) override { Aim(); }
    void OnGameSetup(const SetupGameEvent& setup);
    void OnArrowBegin(const BeginSourceCardEvent& aim);
    void OnArrowEnd(const EndSourceCardEvent& aim);
    void Aim();

    Handle<GameObject> _topArrow;
    Handle<Line> _middleArrow;
    Handle<GameObject> _baseArrow;
    /// The view of the card being aimed.
    Handle<GameObject> _source;
};

}  // namespace tarnwick
