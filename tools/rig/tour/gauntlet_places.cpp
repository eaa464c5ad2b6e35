/*
 * Photographs the places of a gauntlet run without playing up to them. StageRun sets up one run
 * that all the visits share, so gold and life changed in one carry over to the next. Points and
 * events are then staged directly, and only the choices inside them are made by taps.
 */
#include "engine/cards/hero.h"
#include "gauntlet/events/rogue_like_event.h"
#include "gauntlet/rewards/rogue_like_gold_reward_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/shared/deck_views.h"
#include "presentation/cards/card_slot_panel.h"
#include "rig/play/staged_run.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

void Show(Tour& tour, const std::string& picture) {
    tour.Wait(0.6F);
    for (int frame = 0; frame < 30; ++frame) tour.Step();
    tour.TakePicture("gauntlet-" + picture);
}

void VisitReward(Tour& tour, RogueLikeDeckMenu& run) {
    // This gold stays with the run, and the pedlar is visited later.
    run.AddGold(140);
    run.ShowRewardChoices(RogueLikeRewardType::Normal);
    GauntletOf(tour).rogueLikeGoldRewardMenu->ShowMenu(40);
    Show(tour, "reward");
    tour.Tap("Reward/Panel/Cards/Second");
    Show(tour, "reward-selected");
}

void VisitCampsite(Tour& tour, RogueLikeDeckMenu& run) {
    // Life is set before the campsite is staged, so that the place opens on a wounded hero.
    run.GetHero().SetCurrentLife(31);
    StagePoint(tour, RogueLikePointType::CampSite);
    Show(tour, "campsite");
    tour.Tap("ChoiceDialogueMenu/Panel/Second");
    Show(tour, "upgrade");
    tour.Tap(run.deckList->Rows().front()->Object());
    Show(tour, "upgrade-offers");
}

void VisitPedlar(Tour& tour) {
    StagePoint(tour, RogueLikePointType::Shop);
    Show(tour, "shop");
    tour.Tap("Shelf/First/CardHolder/Card");
    Show(tour, "shop-selected");
    tour.Tap("Keeper/Buy");
    Show(tour, "picker");
    tour.Tap("CardHolder/Card");
    Show(tour, "picker-selected");
}

void VisitEvents(Tour& tour) {
    for (const RogueLikeEvent* event : tour.Service<Catalog>().All<RogueLikeEvent>()) {
        StageEvent(tour, event->uniqueID);
        Show(tour, "event-" + event->uniqueID);
    }
    // The loop leaves its last event open, so the witch is staged again before one of her options
    // is chosen. Option 0 is the first.
    StageEvent(tour, "witch");
    ChooseStagedOption(tour, 0);
    Show(tour, "event-reward");
}

}  // namespace

void VisitGauntletPlaces(Tour& tour) {
    tour.StartUp();
    tour.Wait(2);
    StageRun(tour);
    RogueLikeDeckMenu& run = RunOf(tour);
    VisitReward(tour, run);
    VisitCampsite(tour, run);
    VisitPedlar(tour);
    VisitEvents(tour);
}

}  // namespace tarnwick
