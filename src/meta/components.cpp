#include "meta/components.h"

#include "meta/analytics/analytics_control.h"
#include "meta/hub/menu_system.h"
#include "meta/hub/progress_system.h"
#include "meta/start/bootup.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

void AddMetaComponents(ComponentTypes& types) {
    types.Add<Bootup>("Bootup");
    types.Add<MenuSystem>("MenuSystem");
    types.Add<ProgressSystem>("ProgressSystem");
    types.Add<AnalyticsControl>("AnalyticsControl");
}

}  // namespace tarnwick
