/*
 * Plays a Gauntlet run by looking at which screen is shown and answering it, one step at a time.
 * PlayGauntlet retires a living hero, starts a run and repeats TakeNextStep until the hero has
 * fallen or enough seasons are done. Each step reads the situation afresh from the game, so the
 * functions share no state of their own. Choices between cards rest on Appeal: the highest is
 * taken or upgraded, the lowest is removed.
 */
#include "rig/play/gauntlet.h"

#include "engine/cards/card.h"
#include "gauntlet/campsite/rogue_like_upgrade_card_menu.h"
#include "gauntlet/events/rogue_like_event_menu.h"
#include "gauntlet/rewards/rogue_like_reward_card_menu.h"
#include "gauntlet/shop/rogue_like_card_picker_menu.h"
#include "gauntlet/shop/rogue_like_shop_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_shelf.h"
#include "meta/shared/card_slot.h"
#include "meta/shared/deck_views.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_slot_panel.h"
#include "rig/bots/bot.h"
#include "rig/bots/gauntlet_choices.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

/// A run has no end of its own, so a hero who gets this far retires.
constexpr int kMostSeasons = 8;

template <class View>
int AppealOf(const View* view) {
    return Appeal(view->cardRepresented.Get());
}

// Serves rewards and upgrades alike. Hidden choices are skipped, and at least one must be shown,
// because the maximum of an empty range is undefined.
void TakeBestOffer(Bot& bot, const CardOfferPanel& panel) {
    std::vector<CardCanvas*> offers;
    for (const Handle<CardCanvas>& view : panel.cardChoices) {
        if (view->Object().IsShown()) offers.push_back(view.Get());
    }
    bot.Wait(1);
    bot.Tap(std::ranges::max(offers, {}, AppealOf<CardCanvas>)->Object());
    bot.Wait(1);
    bot.Tap(*panel.confirmButton);
    ReadNotices(bot);
}

void UpgradeBestCard(Bot& bot) {
    // Only rows whose highlight is active are candidates. Without one, nothing is tapped and the
    // caller goes on to the map.
    const auto marked = Filtered(RunOf(bot).deckList->Rows(), [](const CardSlotPanel* row) {
        return row->highlightImage->IsActive();
    });
    if (marked.empty()) return;
    bot.Tap(std::ranges::max(marked, {}, AppealOf<CardSlotPanel>)->Object());
    TakeBestOffer(bot, *RunOf(bot).cardUpgradePanel);
}

// A reward and a campsite both take place on the run screen.
void VisitRunScreen(Bot& bot) {
    // A reference, so the modes tested below are those that hold after the dialogues have been
    // answered. That is why the dialogues come first.
    const RogueLikeDeckMenu& run = RunOf(bot);
    if (bot.Find("ConfirmDialogueMenu")) Confirm(bot);
    if (bot.Find("ChoiceDialogueMenu")) {
        bot.Tap(NeedsRest(run) ? "ChoiceDialogueMenu/Panel/First"
                               : "ChoiceDialogueMenu/Panel/Second");
    }
    if (run.menuMode == DeckMenuMode::Upgrade) UpgradeBestCard(bot);
    if (run.menuMode == DeckMenuMode::AddCard) TakeBestOffer(bot, *run.cardRewardPanel);
    GoToMap(bot);
}

void Buy(Bot& bot, const RogueLikeShopMenu& shop, const Card& entry) {
    bot.Tap(shop.cardHolderPanel->SlotOf(entry)->view->Object());
    bot.Wait(1);
    bot.Tap("Keeper/Buy");
    ReadNotices(bot);
}

void PickWorstCard(Bot& bot) {
    const GameObject& picker = GauntletOf(bot).rogueLikeCardPickerMenu->Object();
    std::vector<CardCanvas*> views;
    for (const GameObject* slot : picker.At("Panel/Cards/Viewport/Content").Children()) {
        views.push_back(slot->Get<CardSlot>().view.Get());
    }
    bot.Tap(std::ranges::min(views, {}, AppealOf<CardCanvas>)->Object());
    bot.Wait(1);
    bot.Tap(picker.At("Panel/Confirm"));
    ReadNotices(bot);
}

// The best cards that the gold will buy, and with what is left, one removal.
void VisitShop(Bot& bot, const RogueLikeShopMenu& shop) {
    // Reads the gold anew at each call, so every purchase counts against the next. With 100 gold
    // and prices of 60, 50 and 30 in order of appeal, the first and third are bought and the
    // second is passed over.
    const auto affordable = [&](const Card* entry) {
        return shop.PriceOf(*entry) <= RunOf(bot).currentGold;
    };
    const Card* removal = shop.terms.removalServiceCard;
    for (const Card* card :
         SortedBy(shop.cardsNotYetPurchased, [](auto* c) { return -Appeal(c); })) {
        if (card != removal && affordable(card)) Buy(bot, shop, *card);
    }
    if (affordable(removal)) {
        Buy(bot, shop, *removal);
        PickWorstCard(bot);
    }
    bot.Tap(shop.Object().At("Panel/Close"));
}

// The first option that warns of no cost.
void ChooseOption(Bot& bot, const RogueLikeEventMenu& event) {
    // An event can take two steps: one call picks an option, and a later one finds the reward
    // panel and continues.
    if (event.rewardPanel->IsShown()) return bot.Tap(event.rewardPanel->At("Continue"));
    const std::vector<GameObject*>& options = event.choicePanel->Children();
    const GameObject* harmless = FirstWhere(options, [](const GameObject* option) {
        return option->Get<Label>("Text").Text().find("<color=red>") == std::string::npos;
    });
    // If every option has red text, the last one is taken. The list must not be empty.
    bot.Tap(harmless ? *harmless : *options.back());
}

// The battle is checked first, ahead of the menus, and the map is what remains when no other
// screen is shown.
void TakeNextStep(Bot& bot) {
    const RogueLikeMenu& gauntlet = GauntletOf(bot);
    if (Required(bot.Central().ms).IsBattleUnderWay()) {
        bot.Fight();
    } else if (gauntlet.rogueLikeDeckMenu->Object().IsShown()) {
        VisitRunScreen(bot);
    } else if (gauntlet.rogueLikeShopMenu->Object().IsShown()) {
        VisitShop(bot, *gauntlet.rogueLikeShopMenu);
    } else if (gauntlet.rogueLikeEventMenu->Object().IsShown()) {
        ChooseOption(bot, *gauntlet.rogueLikeEventMenu);
    } else {
        EnterPoint(bot, ChooseNextPoint(MapOf(bot), RunOf(bot)));
    }
}

// A battle still under way holds back the verdict, so the main loop does not stop before the
// battle has been left.
bool HasFallen(Bot& bot) {
    return !RunOf(bot).IsHeroLiving() && !Required(bot.Central().ms).IsBattleUnderWay();
}

bool Retire(Bot& bot) {
    bot.Tap("Run/Hero/Panel/Retire");
    Confirm(bot);
    return bot.Find("CharacterCreationMenu");
}

}  // namespace

bool PlayGauntlet(Bot& bot) {
    OpenMode(bot, "Gauntlet");
    if (RunOf(bot).IsHeroLiving() && !Retire(bot)) return false;
    StartRun(bot, bot.heroClass);

    // Notices are read after each step, before the hero's state is looked at again. Setting the
    // count to 0 here also makes the report include it, even if the first season is never
    // finished.
    for (bot.seasons = 0; !HasFallen(bot); ReadNotices(bot)) {
        // Retiring starts from the map's Back button, so after the last season the steps go on
        // until the map is shown.
        if (bot.seasons == kMostSeasons && MapOf(bot).Object().IsShown()) {
            bot.Tap("Map/Back");
            bot.Wait(1);
            return Retire(bot);
        }
        TakeNextStep(bot);
        bot.seasons = MapOf(bot).seasonsCompleted;
    }
    // Reached only when the hero has fallen; the run then counts as finished if this answer leads
    // back to the main menu.
    bot.Tap("ChoiceDialogueMenu/Panel/First");
    bot.Wait(1);
    return bot.Find("MainMenu/Play");
}

}  // namespace tarnwick
