/*
 * Ties each of the Gauntlet's component classes to a string, so that data can ask for a class
 * which it cannot name in C++.
 */
#include "gauntlet/components.h"

#include "gauntlet/campsite/rogue_like_upgrade_card_menu.h"
#include "gauntlet/events/rogue_like_event_menu.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/map/rogue_like_point_button.h"
#include "gauntlet/rewards/rogue_like_gold_reward_menu.h"
#include "gauntlet/rewards/rogue_like_reward_card_menu.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_class_choice_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "gauntlet/shop/rogue_like_card_picker_menu.h"
#include "gauntlet/shop/rogue_like_shop_menu.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

// The strings match the class names, but nothing enforces that. Renaming a class leaves its string
// as it was, while changing a string breaks any screen that still uses the old one. A new
// component needs a line here before a screen can use it.
void AddGauntletComponents(ComponentTypes& types) {
    types.Add<RogueLikeMenu>("RogueLikeMenu");
    types.Add<RogueLikeMap>("RogueLikeMap");
    types.Add<RogueLikePointButton>("RogueLikePointButton");
    types.Add<RogueLikeDeckMenu>("RogueLikeDeckMenu");
    types.Add<RogueLikeClassChoiceMenu>("RogueLikeClassChoiceMenu");
    types.Add<RogueLikeRewardCardMenu>("RogueLikeRewardCardMenu");
    types.Add<RogueLikeUpgradeCardMenu>("RogueLikeUpgradeCardMenu");
    types.Add<RogueLikeShopMenu>("RogueLikeShopMenu");
    types.Add<RogueLikeCardPickerMenu>("RogueLikeCardPickerMenu");
    types.Add<RogueLikeEventMenu>("RogueLikeEventMenu");
    types.Add<RogueLikeGoldRewardMenu>("RogueLikeGoldRewardMenu");
}

}  // namespace tarnwick
