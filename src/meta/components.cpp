/*
 * Pairs each component class of the menus with a text name in the registry that the caller passes
 * in. The class is a template argument and the name a separate string, so the compiler cannot
 * notice when the two drift apart: renaming a class leaves its string as it was. In this list each
 * string is spelled exactly like its class. There are fewer includes than calls, because some
 * headers bring in more than one component.
 */
#include "meta/components.h"

#include "meta/analytics/analytics_control.h"
#include "meta/crafting/crafting_menu.h"
#include "meta/crafting/recipe_book.h"
#include "meta/deck_builder/deck_builder_menu.h"
#include "meta/dialogs/dialogs.h"
#include "meta/hero/card_choice_panel.h"
#include "meta/hero/character_creation_menu.h"
#include "meta/hero/character_panel.h"
#include "meta/hero/hero_class_menu.h"
#include "meta/hero/hero_markers.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/hub/progress_system.h"
#include "meta/options/options_menu.h"
#include "meta/saving/save_control.h"
#include "meta/saving/save_notices.h"
#include "meta/shared/card_filters.h"
#include "meta/shared/card_grid.h"
#include "meta/shared/card_shelf.h"
#include "meta/shared/card_slot.h"
#include "meta/shared/deck_views.h"
#include "meta/shops/shop_menu.h"
#include "meta/start/bootup.h"
#include "meta/start/main_menu.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

// A new component takes a call here as well as the include of its header above. The calls do not
// use each other's results; they only add to `types`.
void AddMetaComponents(ComponentTypes& types) {
    types.Add<Bootup>("Bootup");
    types.Add<MenuSystem>("MenuSystem");
    types.Add<ProgressSystem>("ProgressSystem");
    types.Add<AnalyticsControl>("AnalyticsControl");
    types.Add<StorageNotices>("StorageNotices");
    types.Add<SaveControl>("SaveControl");
    types.Add<MainMenu>("MainMenu");
    types.Add<CharacterCreationMenu>("CharacterCreationMenu");
    types.Add<HeroMenu>("HeroMenu");
    types.Add<CharacterPanel>("CharacterPanel");
    types.Add<HeroClassMenu>("HeroClassMenu");
    types.Add<LevelPanel>("LevelPanel");
    types.Add<CardChoicePanel>("CardChoicePanel");
    types.Add<MaxClassPopupMenu>("MaxClassPopupMenu");
    types.Add<LevelUpReminder>("LevelUpReminder");
    types.Add<ReplaceWithHeroImage>("ReplaceWithHeroImage");
    types.Add<CardSlot>("CardSlot");
    types.Add<CardGrid>("CardGrid");
    types.Add<CardShelf>("CardShelf");
    types.Add<CardFilters>("CardFilters");
    types.Add<DeckList>("DeckList");
    types.Add<SkillRow>("SkillRow");
    // The lower-case b belongs to both the class and the string, unlike the capital in
    // `DeckBuilderMenu` on the next line.
    types.Add<DeckbuilderDeckArea>("DeckbuilderDeckArea");
    types.Add<DeckBuilderMenu>("DeckBuilderMenu");
    types.Add<CraftingMenu>("CraftingMenu");
    types.Add<RecipeBook>("RecipeBook");
    types.Add<ShopMenu>("ShopMenu");
    types.Add<OptionsMenu>("OptionsMenu");
    types.Add<NotificationMenu>("NotificationMenu");
    types.Add<ConfirmDialogueMenu>("ConfirmDialogueMenu");
    types.Add<ChoiceDialogueMenu>("ChoiceDialogueMenu");
}

}  // namespace tarnwick
