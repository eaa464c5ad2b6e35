// The map's battles: how they are built, and what their results do to the run.

#include <fmt/format.h>

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rewards/rogue_like_gold_reward_menu.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/scene/scene.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {
namespace {

constexpr int kSkillPlaces = 3;

// A boss beaten with two skills equipped yields a third; with three equipped the places are full
// and a sigil is offered instead.
RogueLikeRewardType RewardFor(RogueLikePointType beaten, const std::vector<Card*>& skills) {
    if (beaten == RogueLikePointType::MediumEncounter) return RogueLikeRewardType::Sigil1;
    if (beaten != RogueLikePointType::BossEncounter) return RogueLikeRewardType::Normal;
    return Count(skills) < kSkillPlaces ? RogueLikeRewardType::Skill : RogueLikeRewardType::Sigil3;
}

}  // namespace

void RogueLikeMap::BuildAndStartBattle() {
    Random& random = GetScene().random;
    FillPlayerSide();
    _enemies.Fill(*battle, CurrentPoint(), seasonsCompleted, random);
    // The upper end is left out: with five images the result is 1 to 4, and never 0.
    battle->boardInt = random.Range(1, Count(CS().boardImages));
    if (!GC().testMode) {
        // Only a win undoes this, so leaving the game during a battle costs the run.
        Run().rogueLikeHeroStatus = RogueLikeHeroStatus::Deceased;
        // Saved before the battle starts. Since the hero no longer counts as living, `ShowMenu`
        // will not reopen this battle after a restart.
        Run().SaveRogueLikeProgress();
    }
    MS().StartCardGame(*battle);
    LogBattle("start");
}

void RogueLikeMap::FillPlayerSide() {
    // This is the run's own deck and not a copy, so the next line also brings `myDeck` up to date
    // with `cardsInDeck`.
    battle->deck1 = Run().myDeck;
    battle->deck1->startingCards = Run().cardsInDeck;
    battle->cardsInPlay1.clear();
    battle->sigilsInPlay1.clear();
    battle->skillsInPlay1 = Run().skillsEquipped;
}

void RogueLikeMap::BattleCompleted(bool p1Win, int newLife) {
    // A card may have raised the maximum life, but for that battle only.
    Hero& hero = Run().GetHero();
    // With a maximum of 30, a battle that ends at 34 leaves 30, and one that ends at 12 leaves 12.
    hero.SetCurrentLife(std::min(newLife, hero.GetMaxLife()));
    // Set before either outcome is saved, so that the stored run does not owe this battle again.
    playerCurrentPointCompleted = true;
    Gauntlet().ShowMenu();
    // Logged before `BattleWon`, which after a boss counts a new season and replaces the map; the
    // entry must name the point that was fought.
    LogBattle(p1Win ? "win" : "lose");
    if (p1Win) {
        BattleWon();
    } else if (GC().testMode) {
        Run().SaveRogueLikeProgress();
        Gauntlet().ShowMap();
    } else {
        Run().PlayerDied();
    }
}

void RogueLikeMap::BattleWon() {
    // Kept in a local because `AdvanceSeason` replaces the map, and the reward still depends on
    // the point that was beaten.
    const RogueLikePointType beaten = CurrentPoint().pointType;
    Run().rogueLikeHeroStatus = RogueLikeHeroStatus::Living;
    Run().currentGold += battle->goldRewarded;
    if (beaten == RogueLikePointType::BossEncounter) AdvanceSeason();
    // Status, gold and any new season are all set by now, so one save holds the whole win before
    // the reward screens open.
    Run().SaveRogueLikeProgress();
    Run().ShowRewardChoices(RewardFor(beaten, Run().skillsEquipped));
    Gauntlet().rogueLikeGoldRewardMenu->ShowMenu(battle->goldRewarded);
}

void RogueLikeMap::AdvanceSeason() {
    // Counted before the map is made, because `GenerateMap` works for the current season. Saving
    // is left to the caller.
    ++seasonsCompleted;
    GenerateMap();
    Hero& hero = Run().GetHero();
    hero.SetCurrentLife(hero.GetMaxLife());
}

void RogueLikeMap::LogBattle(const std::string& what) const {
    MS().LogEvent(fmt::format("gauntlet_{}_s_{}_{}", what, seasonsCompleted,
                              NameOf(CurrentPoint().pointType)));
}

void RogueLikeMap::ExplainDelayZone(const GameStartedEvent& /*start*/) {
    // Other modes start games too, so the mode is tested first. `CurrentPoint` needs a point to
    // stand on, hence the second test; after that only column 0 of the first season gets the hint.
    if (GC().gameMode != GameMode::Roguelike || !playerCurrentPoint) return;
    if (CurrentPoint().col > 0 || seasonsCompleted > 0) return;
    Notify(Translated(
        "The Gauntlet features a delayed zone. You may pay the cost of a card and put it there to "
        "be played on the following turn. Weapons auto equip from there on expiry."));
}

}  // namespace tarnwick
