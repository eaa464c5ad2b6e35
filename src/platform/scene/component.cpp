/*
 * Takes a component through creation, start and changes of visibility, with its callbacks run
 * through the log's guard.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/scene/game_object.h"

namespace tarnwick {

void Component::Unlink() {
    _object->Detach(*this);
}

void Component::Create() {
    if (!std::exchange(_created, true)) GetScene().log.Guard([&] { OnCreate(); });
}

void Component::Start() {
    GetScene().log.Guard([&] { OnStart(); });
    _started = true;
    NoticeVisibility();
}

void Component::NoticeVisibility() {
    if (!_started || _shown == _object->IsShown()) return;
    // Flipped before the callback, so that a nested call does not report the same change again.
    _shown = !_shown;
    GetScene().log.Guard([&] { _shown ? OnShown() : OnHidden(); });
}

}  // namespace tarnwick
