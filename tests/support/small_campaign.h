#pragma once

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/text/label.h"
#include "rig/play/battle.h"
#include "rig/play/campaign.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "support/played_game.h"

namespace tarnwick {

/// The real game with the short story of tests/support/small_campaign.yaml in place of its own. A
/// hero of level 1, who has finished the tutorial, stands on the world map.
class SmallCampaign : public PlayedGame {
protected:
    void SetUp() override {
        UseOwnContent();
        std::filesystem::remove_all(QuestFolder());
        std::filesystem::create_directories(QuestFolder());
        std::filesystem::copy("tests/support/small_campaign.yaml", QuestFolder());
        Resume();
    }

    std::filesystem::path QuestFolder() const { return content.Path() / "campaign/quests"; }

    /// Starts the game afresh, and enters the first slot.
    void Resume() {
        Start();
        Hub().HideAllMenus();
        Hub().SC().LoadSlot(0);
        Hub().SC().tutorialProgress.tutorialMessageIDsShown = {"TutorialComplete"};
        Own().heroSavedProgress->classLevels.front() = 1;
        Own().SetHeroName("Maren");
        Hub().ShowCampaignMenu();
        player->Wait(1);
    }

    MenuSystem& Hub() { return Required(player->Central().ms); }
    HeroMenu& Own() { return HeroOf(*player); }
    CampaignMenu& Campaign() { return CampaignOf(*player); }
    QuestProgress& Quests() { return QuestsOf(*player); }
    Encounter& Battle(std::string_view id) { return Required(Quests().GetBattleByString(id)); }
    std::string TextAt(std::string_view path) { return player->At(path).Get<Label>().Text(); }

    void MarkWon(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) Campaign().questMenu->CompleteBattle(Battle(id));
    }

    /// Decides the battle that has been started, and waits until the menus are back.
    void EndBattle(bool won) {
        ASSERT_TRUE(WaitForMove(*player));
        player->GC().EndGame(won, /*surrendered=*/false);
        ASSERT_TRUE(player->WaitUntil([this] { return !Hub().IsBattleUnderWay(); }, 10));
        player->Step();
    }
};

}  // namespace tarnwick
