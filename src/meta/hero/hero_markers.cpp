/*
 * Draws on the menu system and the game mode for what it shows, without being told of changes. The
 * portrait is fetched when its object is shown and once more a moment later, while the marker is
 * set anew on each update.
 */
#include "meta/hero/hero_markers.h"

#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

/// A screen may be shown just before its mode and its hero are set.
constexpr float kPauseBeforePortrait = 0.01F;

}  // namespace

void ReplaceWithHeroImage::OnShown() {
    ShowPortrait();
    After(kPauseBeforePortrait, [this] { ShowPortrait(); });
}

// In other modes, or in the campaign before a slot is loaded, the image keeps the picture it has.
void ReplaceWithHeroImage::ShowPortrait() {
    if (GC().gameMode == GameMode::Campaign && MS().heroMenu->heroSavedProgress) {
        Object().Get<Image>().SetPicture(MS().GetAvatarSprite());
    } else if (GC().gameMode == GameMode::Roguelike) {
        Object().Get<Image>().SetPicture(MS().rogueLikeMenu->rogueLikeDeckMenu->GetHero().sprite);
    }
}

void LevelUpReminder::Describe(Fields& fields) {
    fields.Required("marker", _marker);
}

void LevelUpReminder::OnUpdate(float /*seconds*/) {
    const HeroMenu& hero = *MS().heroMenu;
    // The test for a record comes first, since `IsLevelWaiting` throws without one.
    _marker->SetActive(hero.heroSavedProgress && hero.IsLevelWaiting());
}

}  // namespace tarnwick
