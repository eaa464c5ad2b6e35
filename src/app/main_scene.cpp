/*
 * Registers the battle control and a central control under the names that content uses for them.
 * When it is created, the central control searches its own object and those below it for each
 * service and keeps the pointers, then hands the developer switches to the battle control.
 */
#include "app/main_scene.h"

#include "engine/battle/game_control.h"
#include "meta/analytics/analytics_control.h"
#include "meta/hub/menu_system.h"
#include "meta/hub/progress_system.h"
#include "meta/saving/save_control.h"
#include "platform/base/developer_switches.h"
#include "platform/screens/component_types.h"
#include "presentation/audio/audio_control.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {
namespace {

/// It sits on the scene's top object, so it has found the services before any of them is created.
class MainSceneControl final : public CentralControl {
    void OnCreate() override {
        Connect(gc);
        Connect(cs);
        Connect(view);
        Connect(ms);
        Connect(menus);
        Connect(ps);
        Connect(ac);
        Connect(audioCon);
        Connect(sc);

        const auto& switches = GetScene().Service<DeveloperSwitches>();
        // Required stands before the first use of gc, so the next line can use the pointer
        // directly.
        Required(gc).testMode = switches.testMode;
        gc->aiOnlyTestMode = switches.aiOnly;
    }

    template <class Service>
    void Connect(Service*& service) {
        service = Object().GetComponentInChildren<Service>();
    }
};

}  // namespace

void AddServiceComponents(ComponentTypes& types) {
    // Registered under the name of its base class, so content that says CentralControl gets this
    // one.
    types.Add<MainSceneControl>("CentralControl");
    types.Add<GameControl>("GameControl");
}

}  // namespace tarnwick
