// The hub's answers to what the rules ask about the menus and the modes.

#include "meta/analytics/analytics_control.h"
#include "meta/hub/menu_system.h"
#include "meta/options/options_menu.h"
#include "platform/widgets/slider.h"

namespace tarnwick {

void MenuSystem::LogEvent(const std::string& analyticsEvent) {
    AC().LogEvent(analyticsEvent);
}

float MenuSystem::GetGameSpeed() const {
    return optionsMenu->gameSpeedSlider->Value();
}

// Without a hero of the player's own there are no class levels, and the portrait is the first.
int MenuSystem::GetMenuClassLevel(HeroClass /*heroClass*/) const {
    return 0;
}

std::string MenuSystem::GetAvatarSprite() const {
    return "portraits/0";
}

// No quest is open.
bool MenuSystem::IsBattleAvailable(const BattleDefinition& /*battle*/) const {
    return false;
}

// No run of the Gauntlet is under way.
int MenuSystem::GetSeasonsCompleted() const {
    return 0;
}

const std::vector<Card*>& MenuSystem::GetGauntletCardPool() const {
    return _gauntletCardPool;
}

}  // namespace tarnwick
