/*
 * Leads the player through an Arena run: drafting, fights, starting over and leaving. The rules
 * are in ArenaRun, and this menu calls them, then redraws through DrawCardsToChoose, which also
 * draws due offers and saves. StartBattle and CompleteBattle form a pair: the first counts a loss
 * in advance and the second takes it back after a win. Between them the game mode is Arena, and
 * that is how ShowMenu tells a return from a fight from a fresh opening.
 */
#include "campaign/arena/arena_menu.h"

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "meta/analytics/analytics_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/deck_views.h"
#include "platform/graphics/image.h"
#include "platform/screens/scene_loader.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

constexpr float kZoomedCardX = -110;

/// Whether even the last skill pick finds three offers that have not been drafted.
bool FillsEveryPick(const ArenaPool& pool) {
    // At the last skill pick two skills are already equipped and three more must be on offer,
    // which makes 3 + 3 - 1 = 5. Other cards may be drafted again, so three of them are enough.
    return Count(pool.allNonSkillCards) >= ArenaRun::kOffers &&
           Count(pool.allSkillCards) >= ArenaRun::kOffers + ArenaRun::kSkills - 1;
}

}  // namespace

void ArenaMenu::Describe(Fields& fields) {
    fields.Required("selectionPromptText", _selectionPromptText);
    fields.Required("confirmSelectionButton", _confirmSelectionButton);
    fields.Required("selectionPanel", _selectionPanel);
    fields.Required("cardChoices", _offerViews);
    fields.Required("progressPanel", _progressPanel);
    fields.Required("progressText", _progressText);
    fields.Required("portraitImage", _portraitImage);
    fields.Required("lossMarks", _lossMarks);
    fields.Required("startMatchButton", _startMatchButton);
    fields.Required("skillList", _skillList);
    fields.Required("deckList", _deckList);
    fields.Required("deckCardsText", _deckCardsText);
    fields.Required("expandedCard", _expandedCard);
    fields.Required("battle", battle);
    fields.Required("myDeck", myDeck);
    fields.Required("allArenaCardsDeck", allArenaCardsDeck);
    fields.Required("instructions", _instructions);
    // Portrait and SetUpFight follow these pointers without a check of their own, so the content
    // has to be held to them here.
    fields.Expect(
        "battle", [this] { return battle->deck1 && battle->deck2; }, "needs both decks");
    fields.Expect(
        "myDeck", [this] { return myDeck->hero != nullptr; }, "needs a hero");
    fields.Expect(
        "allArenaCardsDeck",
        [this] { return FillsEveryPick(ArenaPool::Split(allArenaCardsDeck->startingCards)); },
        "needs at least five skills and three other cards");
    // ShowInstructions takes the first entry, so the list must not be empty.
    fields.Expect(
        "instructions", [this] { return !_instructions.empty(); }, "needs a text");
}

void ArenaMenu::Offer(Operations& operations) {
    operations("ConfirmSelection", &ArenaMenu::ConfirmSelection);
    operations("StartBattle", &ArenaMenu::StartBattle);
    operations("ResetArena", &ArenaMenu::ResetArena);
    operations("QuitArena", &ArenaMenu::QuitArena);
    operations("HideExpandedCard", &ArenaMenu::HideExpandedCard);
}

void ArenaMenu::ShowMenu() {
    Object().SetActive(true);
    _expandedCard->Settings(CanvasAnchor::Center, kZoomedCardX);
    const bool backFromFight = GC().gameMode == GameMode::Arena;
    // After a fight the run in memory is current, so neither the record nor the pool is read
    // again.
    if (backFromFight) return DrawCardsToChoose();

    LoadArenaProgress();
    // The pool must be split before either path below, since both lead to drawing offers from it.
    _pool = ArenaPool::Split(allArenaCardsDeck->startingCards);
    // Offers alone are no progress, so a run in which nothing was picked starts afresh, with new
    // offers and the instructions.
    if (!run.HasProgress()) return StartNewArena();
    DrawCardsToChoose();
    Notify("Your previous Arena progress has been resumed.");
}

void ArenaMenu::HideMenu() {
    HideExpandedCard();
    Menu::HideMenu();
}

// Drops the whole run and picks a portrait at random. Nothing is saved here directly:
// DrawCardsToChoose does it, after the portrait is set.
void ArenaMenu::StartNewArena() {
    run = {};
    Portrait() = GetScene().random.Pick(MS().heroMenu->avatarSprites);
    DrawCardsToChoose();
    ShowInstructions();
}

void ArenaMenu::ShowInstructions() {
    Publish(NotificationShownEvent{
        .notificationText = MS().GetLocalizedString("ArenaInstructions", _instructions.front())});
}

void ArenaMenu::ConfirmSelection() {
    // Needs a selected card, as the handle is followed unchecked. Pick empties the offers, so the
    // redraw that follows brings the next set.
    run.Pick(*selectedCard);
    DrawCardsToChoose();
}

void ArenaMenu::StartBattle() {
    run.SetUpFight(*battle, _pool, MS().heroMenu->avatarSprites, Count(CS().boardImages),
                   GetScene().random);
    GC().gameMode = GameMode::Arena;
    HideMenu();
    battle->StartBattle();
    // Counted after SetUpFight, which makes the battle's identifier from wins and losses, and
    // saved at once, so that closing the game in a fight leaves the loss on record.
    ++run.losses;
    SaveArenaProgress();
}

// A defeat or surrender changes nothing in the run, as StartBattle has already counted it.
void ArenaMenu::CompleteBattle(bool win, bool /*surrendered*/, int lifeDifference) {
    if (win) {
        run.CountWin(lifeDifference);
        SaveArenaProgress();
        Notify("Congratulations on your victory! You may begin your next Battle when ready.");
        // The battle still has the identifier from SetUpFight, so the first fight of a run logs
        // completed_battle_arena0.
        AC().LogEvent("completed_battle_" + battle->battleID);
    }
    ShowMenu();
    // Only after ShowMenu, which reads the mode. Set earlier, it would make the menu load the
    // record and announce a resumed run after each fight.
    GC().gameMode = GameMode::Campaign;
}

void ArenaMenu::ResetArena() {
    Publish(ConfirmationShownEvent{
        .notificationText = MS().GetLocalizedString(
            "All progress will be lost. Are you sure you want to continue?"),
        .onConfirmAction = [self = Handle(this)] { self->StartNewArena(); }});
}

void ArenaMenu::QuitArena() {
    // Holds the scene and not this menu. ReloadScene merely notes the request, and Game rebuilds
    // the scene once the frame is over. The clock's pending calls are cancelled first, so that
    // none runs in the meantime.
    const auto leave = [&scene = GetScene()] {
        scene.clock.CancelAll();
        scene.Service<SceneLoader>().ReloadScene();
    };
    Publish(ConfirmationShownEvent{
        .notificationText =
            MS().GetLocalizedString("You are leaving the Champion's Arena. Any match progress will "
                                    "be saved. Are you sure you want to continue?"),
        .onConfirmAction = leave});
}

void ArenaMenu::Notify(const std::string& text) {
    Publish(NotificationShownEvent{.notificationText = MS().GetLocalizedString(text)});
}

}  // namespace tarnwick
