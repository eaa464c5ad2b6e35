#pragma once

#include <string>
#include <vector>

#include "engine/core/base_game_system.h"
#include "engine/core/battle_events.h"
#include "engine/core/screen_services.h"

namespace tarnwick {

class Camera;
class Menu;

/// The menu hub: it switches between the menus and the battle, starts the battles of every mode,
/// and takes each result back to the mode that it belongs to. The menus hang below its object.
class MenuSystem final : public BaseGameSystem, public MenuServices {
public:
    Handle<Camera> menuCamera;
    Handle<Camera> gameCamera;

    void Describe(Fields& fields) override;

    /// The camera that the player is looking through.
    Camera& GetCamera() const;
    void ShowMenuSystem();
    void HideMenuSystem();
    void HideAllMenus();

    /// From the start of a battle's introduction until the battle is left.
    bool IsBattleUnderWay() const { return _battleUnderWay; }
    /// Does nothing while another battle is under way.
    void StartCardGame(BattleDefinition& battle) override;

    /// `language` is the number of a `SupportedLanguages` value.
    void SetLanguage(int language);
    std::string GetLocalizedString(
        const std::string& key, const std::optional<std::string>& defaultText = {}) const override;

    // What else the rules ask (menu_services.cpp)
    void LogEvent(const std::string& analyticsEvent) override;
    float GetGameSpeed() const override;
    int GetMenuClassLevel(HeroClass heroClass) const override;
    std::string GetAvatarSprite() const override;
    bool IsBattleAvailable(const BattleDefinition& battle) const override;
    int GetSeasonsCompleted() const override;
    const std::vector<Card*>& GetGauntletCardPool() const override;

private:
    void OnStart() override;

    // Into a battle and out of it (menu_battles.cpp)
    void SetBattleUnderWay(bool underWay);
    void SetUpBattle(const SetupGameEvent& setup);
    void ShowPostMatchSummary(const GameExitedEvent& result);

    std::vector<Handle<Menu>> _menus;
    std::vector<Card*> _gauntletCardPool;
    bool _battleUnderWay = false;
};

}  // namespace tarnwick
