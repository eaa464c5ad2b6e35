#include "gauntlet/components.h"

#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/map/rogue_like_point_button.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_class_choice_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

void AddGauntletComponents(ComponentTypes& types) {
    types.Add<RogueLikeMenu>("RogueLikeMenu");
    types.Add<RogueLikeMap>("RogueLikeMap");
    types.Add<RogueLikePointButton>("RogueLikePointButton");
    types.Add<RogueLikeDeckMenu>("RogueLikeDeckMenu");
    types.Add<RogueLikeClassChoiceMenu>("RogueLikeClassChoiceMenu");
}

}  // namespace tarnwick
