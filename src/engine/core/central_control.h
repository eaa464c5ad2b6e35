#pragma once

#include "engine/core/forward.h"
#include "platform/scene/component.h"

namespace tarnwick {

class AnalyticsControl;
class AudioControl;
class BattleView;
class MenuServices;
class MenuSystem;
class ProgressSystem;
class SaveControl;
class VisualCardSystem;

/// The scene's one holder of the game's services, which all live as long as the scene.
class CentralControl : public Component {
public:
    /// The scene's holder. Throws when it has none.
    static CentralControl& Of(const Scene& scene);

    MenuSystem* ms = nullptr;
    ProgressSystem* ps = nullptr;
    VisualCardSystem* cs = nullptr;
    GameControl* gc = nullptr;
    AnalyticsControl* ac = nullptr;
    AudioControl* audioCon = nullptr;
    SaveControl* sc = nullptr;

    /// The battle view and the menu hub again, as the rules know them.
    BattleView* view = nullptr;
    MenuServices* menus = nullptr;
};

[[noreturn]] void ThrowMissingService();

template <class Service>
Service& Required(Service* service) {
    if (!service) ThrowMissingService();
    return *service;
}

}  // namespace tarnwick
