#include "meta/components.h"

#include "meta/start/bootup.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

void AddMetaComponents(ComponentTypes& types) {
    types.Add<Bootup>("Bootup");
}

}  // namespace tarnwick
