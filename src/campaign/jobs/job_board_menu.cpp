/*
 * Puts the bounty jobs on screen, one row for each tier, and links them to the campaign's battles
 * and rewards. Reaching the board opens the menu, which rolls jobs only if there are none yet and
 * then fills the rows. Accepting a row remembers its battle in `currentJob` and starts it;
 * `CompleteJob` later pays from that same battle.
 */
#include "campaign/jobs/job_board_menu.h"

#include <fmt/core.h>

#include "campaign/jobs/job_board.h"
#include "campaign/world/campaign_menu.h"
#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {

void JobBoardMenu::Describe(Fields& fields) {
    fields.Required("board", board);
    fields.Required("jobBoardPanel", _jobBoardPanel);
    // `RenderJobs` uses the tier as the index of a row, so the two counts must agree.
    if (Count(_jobBoardPanel->Children()) != JobBoard::kTiers) {
        fields.Entry().At("jobBoardPanel").Fail("needs a row for each job");
    }
}

void JobBoardMenu::Offer(Operations& operations) {
    Menu::Offer(operations);
    operations("AcceptJob", &JobBoardMenu::AcceptJob);
    operations("InfoButtonPressed", &JobBoardMenu::InfoButtonPressed);
}

void JobBoardMenu::OnCreate() {
    Listen<&JobBoardMenu::ShowJobBoard>();
}

void JobBoardMenu::ShowJobBoard(const PlayerReachedJobBoardEvent& /*arrival*/) {
    Object().SetActive(true);
    // Jobs stay as they are from visit to visit until `GenerateNewJobs` is called again.
    if (!board->HasJobs()) GenerateNewJobs();
    RenderJobs();
}

void JobBoardMenu::GenerateNewJobs() {
    const HeroMenu& hero = *MS().heroMenu;
    // The roll overwrites the very battle that this points to. A handle left standing would stand
    // for a new job that nobody accepted.
    currentJob = nullptr;
    board->GenerateNewJobs({.heroLevel = hero.GetRecordedHeroTotalLevel(),
                            .balancingPercentage = hero.balancingPercentage,
                            .boardPictures = Count(CS().boardImages)});
}

void JobBoardMenu::RenderJobs() {
    for (int tier = 0; tier < JobBoard::kTiers; ++tier) {
        const BattleDefinition& job = *board->battles[tier];
        const GameObject& row = *_jobBoardPanel->Children()[tier];
        // Gold and XP were fixed by the roll, but the loot chance is worked out from the balancing
        // percentage at the time of drawing.
        row.Get<Label>("Text").SetText(
            fmt::format("{} {}\nGold: {} XP: {} Loot: {}%", job.deck2->hero->GetCardName(),
                        JobBoard::LabelOf(tier), job.goldRewarded, job.xpRewarded,
                        JobBoard::LootChance(tier, MS().heroMenu->balancingPercentage)));
        row.Get<Image>("Portrait/Art").SetPicture(job.deck2->hero->GetSprite());
    }
}

void JobBoardMenu::AcceptJob(int index) {
    // Set before the battle starts, since `CompleteJob` has no other way to know which job was
    // fought. An index outside the tiers throws.
    currentJob = board->battles.at(index);
    MS().campaignMenu->StartBattle(*currentJob, BattleType::Job);
}

void JobBoardMenu::CompleteJob() {
    // Needs an accepted job, so the rewards must be granted before new jobs are rolled, which
    // empties `currentJob`.
    MS().campaignMenu->GrantRewards(*currentJob);
}

void JobBoardMenu::InfoButtonPressed() {
    Publish(NotificationShownEvent{
        .notificationText = "Earn coin and XP by completing bounty hunting jobs posted on the "
                            "local board. The chance to earn loot increases with consecutive "
                            "wins!"});
}

}  // namespace tarnwick
