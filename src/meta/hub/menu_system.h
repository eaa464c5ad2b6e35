#pragma once

#include <string>
#include <vector>

#include "engine/core/base_game_system.h"
#include "engine/core/battle_events.h"
#include "engine/core/screen_services.h"

namespace tarnwick {

class ArenaMenu;
class BattleVersusIntro;
class Camera;
class CampaignMenu;
class CharacterCreationMenu;
class CutSceneControl;
class CutSceneDialogue;
class EncounterMenu;
class HeroMenu;
class MainMenu;
class Menu;
class OptionsMenu;
class PostMatchSummaryMenu;
class PuzzlesMenu;
class RogueLikeMenu;
struct CutSceneEndedEvent;

/// The menu hub: it switches between the menus and the battle, starts the battles of every mode,
/// and takes each result back to the mode that it belongs to. The menus hang below its object.
class MenuSystem final : public BaseGameSystem, public MenuServices {
public:
    Handle<MainMenu> mainMenu;
    Handle<HeroMenu> heroMenu;
    Handle<CampaignMenu> campaignMenu;
    Handle<EncounterMenu> encounterMenu;
    Handle<PostMatchSummaryMenu> postMatchSummaryMenu;
    Handle<CharacterCreationMenu> characterCreationMenu;
    Handle<OptionsMenu> optionsMenu;
    Handle<ArenaMenu> arenaMenu;
    Handle<PuzzlesMenu> puzzlesMenu;
    Handle<RogueLikeMenu> rogueLikeMenu;
    Handle<CutSceneControl> csc;
    CutSceneDialogue* introCutScenePrefab = nullptr;
    Handle<Camera> gameCamera;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenuSystem();
    void HideMenuSystem();
    void HideAllMenus();

    // The campaign's screens (menu_campaign.cpp)
    void ShowCampaignMenu();
    void ShowHeroMenu();
    void ShowDeckBuilder();
    /// Plays the introduction, whose end leads to the hero menu.
    void ShowIntroCutScene();
    /// Leads from an encounter's summary to its closing cut-scene.
    void ShowPostMatchCutscene();
    // For developers.
    /// In test mode, at the start: logs each card that content names but the catalogue lacks,
    /// each identifier shared by two cards, and each card whose English differs from its
    /// translation's (menu_self_check.cpp).
    void TestCards();
    /// Starts the battle at once: no intro, no balancing and no adjustment.
    void StartCardGameTest(BattleDefinition& battle);
    /// The same for the battle of the open encounter panel, with the hero's deck.
    void StartEncounterTest();
    void OpenAllQuests();
    void GetAllRewards();
    /// To the hero of the current mode, if it has a purse.
    void AddGold(int amount);
    /// Forgets every setting and saved game, and starts the game afresh.
    void ResetMemory();

    // The outside links. An empty address means that there is no such link.
    std::string CommunityAddress() const;
    std::string StoreAddress() const;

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
    int GetMenuBalancing(const Hero& hero) const override;
    std::string GetAvatarSprite() const override;
    bool IsBattleAvailable(const BattleDefinition& battle) const override;
    int GetSeasonsCompleted() const override;
    const std::vector<Card*>& GetGauntletCardPool() const override;

private:
    // The content's self-check.
    void ResolveForCheck(const Card* card) const;
    std::vector<const Card*> CampaignCardsForCheck() const;
    std::vector<const Card*> GauntletCardsForCheck() const;
    void CheckDuplicateIDs(const std::vector<const Card*>& cards) const;
    void CheckEnglishTexts(const std::vector<const Card*>& cards, const std::string& prefix) const;

    void OnStart() override;
    /// Every way into a mode, and every way back from a battle, starts with this.
    void ClearMenus();
    void OpenLink(const std::string& address);
    void OnCutSceneEnded(const CutSceneEndedEvent& ended);

    // The ways into the modes
    void ShowArenaMenu();
    void ShowPuzzlesMenu();
    void ShowRogueLikeMenu();

    // Into a battle and out of it (menu_battles.cpp)
    void SetBattleUnderWay(bool underWay);
    void SetUpBattle(const SetupGameEvent& setup);
    void ShowPostMatchSummary(const GameExitedEvent& result);

    // The campaign's results (menu_campaign.cpp)
    void FinishEncounter(bool won);
    void FinishJob(bool won);

    Handle<BattleVersusIntro> _battleVersusIntro;
    Handle<GameObject> _optionsButton;
    std::string _communityAddress;
    std::string _storeAddress;
    std::string _applicationID;

    std::vector<Handle<Menu>> _menus;
    bool _battleUnderWay = false;
};

}  // namespace tarnwick
