// The hub's answers to what the rules ask about the menus and the modes.

#include "campaign/arena/arena_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/analytics/analytics_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/options/options_menu.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/slider.h"

namespace tarnwick {

void MenuSystem::LogEvent(const std::string& analyticsEvent) {
    AC().LogEvent(analyticsEvent);
}

float MenuSystem::GetGameSpeed() const {
    return optionsMenu->gameSpeedSlider->Value();
}

// The first source that applies answers: the run's hero in Roguelike mode, then the arena deck's
// hero while that menu is shown, then the loaded campaign hero. The order matters, since a loaded
// hero would otherwise answer for the other two. With no hero loaded the level is 0.
int MenuSystem::GetMenuClassLevel(HeroClass heroClass) const {
    if (GC().gameMode == GameMode::Roguelike) {
        return rogueLikeMenu->rogueLikeDeckMenu->GetHero().GetLevelForClass(heroClass);
    }
    if (arenaMenu->Object().IsShown()) return arenaMenu->myDeck->hero->GetLevelForClass(heroClass);
    return heroMenu->heroSavedProgress ? heroMenu->GetLevelForClass(heroClass) : 0;
}

int MenuSystem::GetMenuBalancing(const Hero& hero) const {
    // Balancing touches only the player's opponents in the campaign; the own hero, and both sides
    // in other modes, get 0.
    const bool isEnemy = GC().gameMode == GameMode::Campaign && !heroMenu->IsOwnHero(hero);
    return isEnemy ? heroMenu->balancingPercentage : 0;
}

std::string MenuSystem::GetAvatarSprite() const {
    // Before a hero is loaded the first sprite stands in, so the list must never be empty.
    const int chosen = heroMenu->heroSavedProgress ? heroMenu->GetAvatarImageInt() : 0;
    return heroMenu->avatarSprites.at(chosen);
}

bool MenuSystem::IsBattleAvailable(const BattleDefinition& battle) const {
    // A battle that is not an Encounter makes the cast yield null, and the answer is then false.
    const auto* encounter = dynamic_cast<const Encounter*>(&battle);
    return encounter && campaignMenu->questMenu->progress.IsBattleAvailable(*encounter);
}

int MenuSystem::GetSeasonsCompleted() const {
    return rogueLikeMenu->rogueLikeMap->seasonsCompleted;
}

const std::vector<Card*>& MenuSystem::GetGauntletCardPool() const {
    // The caller gets a reference to the deck's own list, not a copy.
    return rogueLikeMenu->rogueLikeDeckMenu->allRogueLikeCardsDeck->startingCards;
}

}  // namespace tarnwick
