#include "rig/play/campaign.h"

#include <fmt/core.h>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_progress.h"
#include "engine/battle/game_control.h"
#include "engine/cards/card.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "rig/bots/bot.h"
#include "rig/play/deck_care.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

constexpr int kMostTries = 20;
constexpr int kLossesBeforeAJob = 2;
/// The gold that is kept for the ingredients that the story asks for.
constexpr int kSavings = 50;

class EndOfChapterWatch : public Entity {
public:
    bool seen = false;

    void OnNotice(const NotificationShownEvent& notice) {
        seen |= notice.notificationText.starts_with("This marks the end of the first chapter");
    }
};

/// The easiest battle within reach, and of equals the one that is not the main story's.
const Encounter* NextEncounter(Bot& bot) {
    const QuestProgress& quests = QuestsOf(bot);
    const std::vector<Encounter*> open =
        Filtered(bot.Service<Catalog>().All<Encounter>(), [&](const Encounter* battle) {
            return quests.IsBattleAvailable(*battle) && quests.CanEnterLocation(battle->locationID);
        });
    if (open.empty()) return nullptr;
    return std::ranges::min(open, {}, [&](const Encounter* battle) {
        return std::pair(battle->recommendedHeroLevel, quests.QuestOf(*battle)->mainQuestLine);
    });
}

void DoJob(Bot& bot) {
    WalkTo(bot, "JobBoard");
    bot.Tap("Jobs/Job1/Accept");
    const bool won = bot.Fight();
    if (won) CollectRewards(bot, /*addToDeck=*/false);
    ReadNotices(bot);
    bot.GetScene().log.Info(won ? "Won a job" : "Lost a job");
}

/// Tells whether there was a level to spend.
bool SpendLevels(Bot& bot) {
    const bool levelWaits = HeroOf(bot).IsLevelWaiting();
    while (HeroOf(bot).IsLevelWaiting()) {
        bot.Tap("CampaignMenu/HeroMenuButton");
        ReadNotices(bot);
        TakeClassLevel(bot, bot.heroClass);
        bot.Tap("HeroMenu/Close");
        ReadNotices(bot);
    }
    return levelWaits;
}

/// The hidden quest is not in the log, so its battles are looked for on their maps.
void GoTo(Bot& bot, const Encounter& battle) {
    if (!QuestsOf(bot).QuestOf(battle)->hidden) return TravelTo(bot, battle);
    EnterPlace(bot, battle.locationID);
    WalkTo(bot, "Encounters/" + battle.battleID);
}

bool Try(Bot& bot, const Encounter& battle) {
    GoTo(bot, battle);
    BeginEncounter(bot);
    const bool won = bot.Fight();
    if (won) CollectRewards(bot, /*addToDeck=*/false);
    ReadNotices(bot);
    bot.Tap(won ? "Aftermath/Buttons/Continue" : "QuestMenu/Panel/Close");
    return won;
}

/// Tells whether the battle was won in the end.
bool Overcome(Bot& bot, const Encounter& battle) {
    for (Card* card : battle.prerequisiteCards) {
        if (!Contains(HeroOf(bot).cards.cardsOwned, card)) Procure(bot, *card);
    }
    for (int tries = 1; tries <= kMostTries; ++tries) {
        const int level = HeroOf(bot).GetRecordedHeroTotalLevel();
        if (Try(bot, battle)) {
            bot.GetScene().log.Info(fmt::format("{}: won at level {} of {}, tries: {}",
                                                battle.battleID, level, battle.recommendedHeroLevel,
                                                tries));
            return true;
        }
        if (tries % kLossesBeforeAJob == 0) DoJob(bot);
        SpendLevels(bot);
    }
    bot.GetScene().log.Info(fmt::format("{}: given up, tries: {}", battle.battleID, kMostTries));
    return false;
}

void GrowStronger(Bot& bot) {
    // Each new level is tried out on a job.
    if (SpendLevels(bot)) DoJob(bot);
    // The first battles are laid out for a new hero's deck.
    if (HeroOf(bot).GetRecordedHeroTotalLevel() == 1) return;
    BuyImprovements(bot, kSavings);
    CraftImprovements(bot);
    ImproveDeck(bot);
}

}  // namespace

bool PlayCampaign(Bot& bot) {
    BeginCampaign(bot, bot.heroClass);
    auto& watch = bot.GetScene().Create<EndOfChapterWatch>();
    bot.GC().Bus.Subscribe<&EndOfChapterWatch::OnNotice>(watch);
    while (!watch.seen) {
        const Encounter* battle = NextEncounter(bot);
        if (!battle || !Overcome(bot, *battle)) return false;
        if (!watch.seen) GrowStronger(bot);
    }
    return true;
}

}  // namespace tarnwick
