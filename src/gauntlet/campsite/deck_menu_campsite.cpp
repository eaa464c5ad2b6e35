// The run screen at a campsite, where the hero either rests or improves a card.

#include <fmt/core.h>

#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "gauntlet/campsite/rogue_like_upgrade_card_menu.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/deck_views.h"
#include "platform/screens/template.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "presentation/cards/card_slot_panel.h"

namespace tarnwick {
namespace {

bool IsUpgradeable(const Card* card) {
    return !card->upgradeCards.empty();
}

}  // namespace

// At full life a rest would gain nothing, so the upgrade choice opens without a question.
void RogueLikeDeckMenu::ShowCampsite() {
    Open();
    if (GetHero().GetCurrentLife() >= GetHero().GetMaxLife()) {
        Notify(Translated("You have found a place to rest. Upgrade a card!"));
        return BeginUpgradeChoice();
    }

    // The sentence is put together from translated pieces around the number. With an amount of 20
    // it ends in "Restore up to 20 life?", and the space after the number separates it from the
    // last piece.
    const std::string rest =
        fmt::format("{} {} ", Translated("You have found a place to rest. Restore up to"),
                    campSiteHealingAmount);
    // With no card in the deck to upgrade, resting is the only offer, and the player just confirms
    // it.
    if (std::ranges::none_of(cardsInDeck, IsUpgradeable)) {
        return Publish(ConfirmationShownEvent{.notificationText = rest + Translated("life?"),
                                              .onConfirmAction = [this] { Rest(); }});
    }
    Publish(ChoiceMenuShownEvent{.notificationText = rest + Translated("life or upgrade a card?"),
                                 .onConfirmAction1 = [this] { Rest(); },
                                 .onConfirmAction2 = [this] { BeginUpgradeChoice(); },
                                 .buttonText1 = Translated("Restore Life"),
                                 .buttonText2 = Translated("Upgrade Card")});
}

void RogueLikeDeckMenu::Rest() {
    Hero& hero = GetHero();
    // Healing stops at the maximum: 45 of 50 life with an amount of 20 gives 50, not 65.
    hero.SetCurrentLife(std::min(hero.GetMaxLife(), hero.GetCurrentLife() + campSiteHealingAmount));
    // Must come before the save, or the saved run would have the healing while its map point was
    // still open.
    Map().playerCurrentPointCompleted = true;
    SaveRogueLikeProgress();
    DrawHeroPanel();
    MS().LogEvent(fmt::format("gauntlet_season_{}_rest_chosen", Map().seasonsCompleted));
}

// Only opens the choice. The map point stays open until the upgrade panel's ConfirmChoice replaces
// a card and saves.
void RogueLikeDeckMenu::BeginUpgradeChoice() {
    menuMode = DeckMenuMode::Upgrade;
    heroPanel->SetActive(false);
    cardUpgradePanel->BeginUpgradeProcess();
    HighlightUpgradeableCards();
}

// The marks go when the screen is drawn again.
void RogueLikeDeckMenu::HighlightUpgradeableCards() {
    // Sets each row either way, so a row whose card has no upgrade also loses an earlier
    // highlight.
    for (const CardSlotPanel* row : deckList->Rows()) {
        row->highlightImage->SetActive(IsUpgradeable(row->cardRepresented.Get()));
    }
    for (GameObject* place : skillRow->Object().Children()) {
        const auto* skill = place->GetComponent<CardOnBoardCanvas>();
        // Skills have no highlight to switch, so a mark is cloned onto their place. Places without
        // a card view are passed over.
        if (skill && IsUpgradeable(skill->cardRepresented.Get())) _upgradeMarkPrefab->Clone(*place);
    }
}

}  // namespace tarnwick
