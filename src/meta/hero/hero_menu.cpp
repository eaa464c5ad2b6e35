/*
 * Runs the hero screen: it switches between the class page and the deck builder and decides what a
 * tap on a card does. Both ways in go through `ShowPage`, which closes the popup and cancels a
 * level-up before the chosen page is shown. Which page is open is not stored separately but read
 * from whether the character panel is active, and the zoomed card takes its position and delay
 * from that.
 */
#include "meta/hero/hero_menu.h"

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "meta/deck_builder/deck_builder_menu.h"
#include "meta/hero/card_choice_panel.h"
#include "meta/hero/character_panel.h"
#include "meta/hero/hero_class_menu.h"
#include "platform/screens/screen_fields.h"
#include "platform/widgets/button.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

// Where the zoomed card stands, from the middle of the screen.
constexpr float kZoomOverPopup = 0;
constexpr float kZoomOverCollection = -110;
constexpr float kZoomOverClassTab = 98;

void ShowTab(Button& tab, bool selected) {
    // The tab of the open page cannot be pressed again.
    tab.SetInteractable(!selected);
    tab.Object().At("Selected").SetActive(selected);
}

}  // namespace

void HeroMenu::Describe(Fields& fields) {
    fields.Required("startingDeck", startingDeck);
    fields.Required("heroDeck", _heroDeck);
    fields.Required("avatarSprites", avatarSprites);
    fields("XPRequirements", XPRequirements);
    fields.Required("characterPanel", characterPanel);
    fields.Required("deckBuilder", deckBuilder);
    fields.Required("chooseCardsPanel", chooseCardsPanel);
    fields.Required("maxClassPopupMenu", maxClassPopupMenu);
    fields.Required("expandedCard", expandedCard);
    fields.Required("heroTab", _heroTab);
    fields.Required("deckTab", _deckTab);
    // `GetTotalLevelFromXP` climbs as far as the table has entries, so a table of another length
    // would put the highest level out of step with `kMaxLevel`.
    if (Count(XPRequirements) != HeroSavedProgress::kMaxLevel) {
        fields.Entry().At("XPRequirements").Fail("needs one entry for each level");
    }
}

void HeroMenu::Offer(Operations& operations) {
    // `GetHeroCard` refreshes the hero from the record first, so the zoomed card shows the present
    // life, name and portrait.
    operations("ExpandHero", [this] { ShowExpandedCard(GetHeroCard()); });
}

void HeroMenu::OnStart() {
    Listen<&HeroMenu::OnClickedOnCard>();
}

void HeroMenu::ShowHeroMenu() {
    ShowPage(/*deckPage=*/false);
    deckBuilder->HideMenu();
    characterPanel->ShowMenu();
    Publish(HeroMenuOpenedEvent{});
}

void HeroMenu::ShowDeckBuilder() {
    ShowPage(/*deckPage=*/true);
    deckBuilder->ShowMenu();
}

void HeroMenu::ShowPage(bool deckPage) {
    Object().SetActive(true);
    // This also puts away a zoomed card, which was placed for the page being left.
    maxClassPopupMenu->HideMenu();
    chooseCardsPanel->CancelLevelling();
    characterPanel->Object().SetActive(!deckPage);
    ShowTab(*_heroTab, !deckPage);
    ShowTab(*_deckTab, deckPage);
}

void HeroMenu::HideMenu() {
    HideExpandedCard();
    Menu::HideMenu();
}

void HeroMenu::ShowExpandedCard(Card& card) {
    const bool deckPage = !characterPanel->Object().IsActive();
    const float pageX = deckPage ? kZoomOverCollection : kZoomOverClassTab;
    // The popup can lie over either page, so it is asked about first.
    expandedCard->Settings(CanvasAnchor::Center,
                           maxClassPopupMenu->Object().IsActive() ? kZoomOverPopup : pageX);
    expandedCard->RenderMenuCard(card);
    // In the deck builder the card waits, in case the tap is the first of a double tap.
    expandedCard->ZoomIn(deckPage ? DeckBuilderMenu::kDoubleTapSeconds : 0);
}

void HeroMenu::HideExpandedCard() {
    expandedCard->Hide();
}

void HeroMenu::OnClickedOnCard(const PlayerClickedOnCardEvent& tap) {
    // Taps count only in the menu state and while this screen is shown.
    if (GC().GetGameState() != GameState::Menu || !Object().IsShown()) return;
    // During a level-up a tap picks a card instead of zooming it, so this test must come before
    // the other two.
    if (chooseCardsPanel->Object().IsActive()) {
        chooseCardsPanel->MakeCardSelection(*tap.card);
    } else if (expandedCard == tap.cardCanvas) {
        HideExpandedCard();
    } else {
        ShowExpandedCard(*tap.card);
    }
}

}  // namespace tarnwick
