/*
 * Ties the menus together and decides which of them is on view. Describe and Offer bind the
 * scene's fields and named operations to the hub; OnStart then gathers the menus into _menus, the
 * list that HideAllMenus works through. A way into a mode calls ClearMenus first, which brings the
 * hub back and closes what was open, and then opens its own menu and logs the event. The remaining
 * methods pass requests on to the scene's services for preferences, links and languages.
 */
#include "meta/hub/menu_system.h"

#include "campaign/arena/arena_menu.h"
#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "campaign/encounters/encounter_menu.h"
#include "campaign/encounters/post_match_summary_menu.h"
#include "campaign/puzzles/puzzles_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/world/campaign_menu.h"
#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hero/character_creation_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/options/options_menu.h"
#include "meta/start/main_menu.h"
#include "platform/graphics/camera.h"
#include "platform/screens/scene_loader.h"
#include "platform/screens/screen_fields.h"
#include "platform/services/browser.h"
#include "platform/services/localisation.h"
#include "platform/services/preferences.h"
#include "presentation/battle/battle_versus_intro.h"

namespace tarnwick {
namespace {

/// Long enough for every other component of the scene to have started.
constexpr float kPauseBeforeTitle = 0.01F;

// Walks the tree depth first, a parent before its children, and takes at most one menu from each
// object.
void CollectMenus(const GameObject& object, std::vector<Handle<Menu>>& menus) {
    if (Menu* menu = object.GetComponent<Menu>()) menus.emplace_back(menu);
    for (const GameObject* child : object.Children()) CollectMenus(*child, menus);
}

}  // namespace

void MenuSystem::Describe(Fields& fields) {
    fields.Required("mainMenu", mainMenu);
    fields.Required("heroMenu", heroMenu);
    fields.Required("campaignMenu", campaignMenu);
    fields.Required("encounterMenu", encounterMenu);
    fields.Required("postMatchSummaryMenu", postMatchSummaryMenu);
    fields.Required("characterCreationMenu", characterCreationMenu);
    fields.Required("optionsMenu", optionsMenu);
    fields.Required("arenaMenu", arenaMenu);
    fields.Required("puzzlesMenu", puzzlesMenu);
    fields.Required("rogueLikeMenu", rogueLikeMenu);
    fields.Required("csc", csc);
    fields.Required("introCutScenePrefab", introCutScenePrefab);
    fields.Required("gameCamera", gameCamera);
    fields.Required("battleVersusIntro", _battleVersusIntro);
    fields.Required("optionsButton", _optionsButton);
    // These three are not required. With no store address StoreAddress returns an empty text, and
    // the options menu then hides its rating button.
    fields("communityAddress", _communityAddress);
    fields("storeAddress", _storeAddress);
    fields("applicationID", _applicationID);
}

void MenuSystem::Offer(Operations& operations) {
    operations("ShowCampaignMenu", &MenuSystem::ShowCampaignMenu);
    operations("ShowHeroMenu", &MenuSystem::ShowHeroMenu);
    operations("ShowDeckBuilder", &MenuSystem::ShowDeckBuilder);
    operations("ShowArenaMenu", &MenuSystem::ShowArenaMenu);
    operations("ShowPuzzlesMenu", &MenuSystem::ShowPuzzlesMenu);
    operations("OpenAllQuests", &MenuSystem::OpenAllQuests);
    operations("GetAllRewards", &MenuSystem::GetAllRewards);
    operations("AddGold", &MenuSystem::AddGold);
    operations("ResetMemory", &MenuSystem::ResetMemory);
    // The operation's name differs from its method: StartEncounterTest needs no argument, while
    // the method called StartCardGameTest must be given a battle.
    operations("StartCardGameTest", &MenuSystem::StartEncounterTest);
    operations("ShowRogueLikeMenu", &MenuSystem::ShowRogueLikeMenu);
    // The address is worked out at the press and not here, so it follows the language chosen at
    // that moment.
    operations("DiscordServer", [this] { OpenLink(CommunityAddress()); });
    operations("AppStorePage", [this] { OpenLink(StoreAddress()); });
}

void MenuSystem::OnStart() {
    // The list is filled once. A menu added to the scene later is not in it, and HideAllMenus
    // would leave it open.
    CollectMenus(GetScene().Root(), _menus);
    Listen<&MenuSystem::ShowPostMatchSummary>();
    Listen<&MenuSystem::OnCutSceneEnded>();
    After(kPauseBeforeTitle, [this] {
        ClearMenus();
        mainMenu->ShowMenu();
    });
    // Called after the title is on its way, so that a fault in the content cannot keep it off.
    if (GC().testMode) TestCards();
}

// The hub's object and the game camera are switched as opposites, here and in HideMenuSystem, so
// that one is active while the other is not.
void MenuSystem::ShowMenuSystem() {
    Object().SetActive(true);
    gameCamera->Object().SetActive(false);
}

void MenuSystem::HideMenuSystem() {
    Object().SetActive(false);
    gameCamera->Object().SetActive(true);
}

void MenuSystem::HideAllMenus() {
    for (const Handle<Menu>& menu : _menus) menu->HideMenu();
    _battleVersusIntro->HideMenu();
}

// Leaves the hub active with its menus hidden, so the caller must open one straight afterwards or
// the player faces an empty screen.
void MenuSystem::ClearMenus() {
    ShowMenuSystem();
    HideAllMenus();
}

void MenuSystem::ShowArenaMenu() {
    ClearMenus();
    arenaMenu->ShowMenu();
    LogEvent("Open_Arena");
}

void MenuSystem::ShowPuzzlesMenu() {
    ClearMenus();
    puzzlesMenu->ShowMenu();
    LogEvent("Open_Puzzles");
}

void MenuSystem::ShowRogueLikeMenu() {
    ClearMenus();
    rogueLikeMenu->ShowDeckMenu();
    LogEvent("Open_Gauntlet");
}

// Only a living run or a loaded hero has a purse: either would otherwise store a record of nobody.
void MenuSystem::AddGold(int amount) {
    RogueLikeDeckMenu& run = *rogueLikeMenu->rogueLikeDeckMenu;
    // The mode has a single value, so at most one of the two purses is paid; in any other mode the
    // call does nothing.
    if (GC().gameMode == GameMode::Roguelike && run.IsHeroLiving()) run.AddGold(amount);
    if (GC().gameMode == GameMode::Campaign && heroMenu->heroSavedProgress) {
        heroMenu->AddGold(amount);
    }
}

void MenuSystem::ResetMemory() {
    // Deleted before the reload, so that the new scene starts from empty preferences.
    // OptionsMenu::OnCreate then falls back on its defaults, such as 1 for the master volume.
    GetScene().Service<Preferences>().DeleteAll();
    GetScene().Service<SceneLoader>().ReloadScene();
}

// Each language may have a community of its own.
std::string MenuSystem::CommunityAddress() const {
    // The address from the scene is only the default, used when the language's table has no entry
    // of its own.
    return GetLocalizedString("DiscordURL", _communityAddress);
}

std::string MenuSystem::StoreAddress() const {
    // The identifier is added only to an address that exists. Joined to an empty one it would give
    // a text that is not empty, and callers would take it for a link.
    return _storeAddress.empty() ? "" : _storeAddress + _applicationID;
}

void MenuSystem::OpenLink(const std::string& address) {
    if (!GetScene().Service<Browser>().Open(address)) GetScene().log.Info("Cannot open " + address);
}

void MenuSystem::SetLanguage(int language) {
    // The number is a position in the list of values: 0 picks the first language, 2 the third. The
    // lookup with at throws for a number outside the list, so callers pass the dropdown's value.
    GetScene().Service<Localisation>().SetLanguage(EnumValues<SupportedLanguages>().at(language));
}

std::string MenuSystem::GetLocalizedString(const std::string& key,
                                           const std::optional<std::string>& defaultText) const {
    return GetScene().Service<Localisation>().Lookup(key, defaultText);
}

}  // namespace tarnwick
