/*
 * Exchanges a card for one of its upgrades in three stages: an invitation without offers, the
 * offers for the card that was picked, and the confirmed replacement. `cardBeingUpgraded` carries
 * the card from the second stage to the third, so ShowUpgradeChoicesForCard has to run before
 * ConfirmChoice.
 */
#include "gauntlet/campsite/rogue_like_upgrade_card_menu.h"

#include <fmt/core.h>

#include "engine/cards/skill.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"

namespace tarnwick {

void RogueLikeUpgradeCardMenu::Describe(Fields& fields) {
    CardOfferPanel::Describe(fields);
    fields.Required("invitation", _invitation);
}

// Also the way back from a card that cannot be improved, so it has to restore the whole first
// stage: no offers, the invitation and the first prompt.
void RogueLikeUpgradeCardMenu::BeginUpgradeProcess() {
    ShowOffers({});
    _invitation->SetActive(true);
    selectionPrompt->SetKey("Choose a card or skill to improve");
}

void RogueLikeUpgradeCardMenu::ShowUpgradeChoicesForCard(Card& card) {
    // An offer for the card before may still be zoomed.
    Run().HideExpandedCard();
    if (card.upgradeCards.empty()) {
        Notify(card.GetCardName() + " " + Translated("cannot be improved. Try another card."));
        return BeginUpgradeProcess();
    }
    cardBeingUpgraded = &card;
    ShowOffers(card.upgradeCards);
    _invitation->SetActive(false);
    selectionPrompt->SetKey("Choose an improved card");
}

// Needs both a card to upgrade and a selected offer, since both are dereferenced at once. The
// replacement and the completed point come before the save, so that the saved run holds the two
// together.
void RogueLikeUpgradeCardMenu::ConfirmChoice() {
    Card& card = *cardBeingUpgraded;
    Card& upgrade = *selectedCard;
    ReplaceInRun(card, upgrade);
    Map().playerCurrentPointCompleted = true;
    Run().SaveRogueLikeProgress();
    Run().ShowMenu();
    Notify(fmt::format("{} {} {}", card.GetCardName(), Translated("was upgraded to"),
                       upgrade.GetCardName()));
    MS().LogEvent("gauntlet_upgraded_" + upgrade.uniqueID);
}

// A skill keeps its place.
void RogueLikeUpgradeCardMenu::ReplaceInRun(Card& card, Card& upgrade) const {
    if (Is<Skill>(&card)) {
        Run().skillsEquipped.at(IndexOf(Run().skillsEquipped, &card)) = &upgrade;
    } else {
        // Unlike a skill, the improved card does not take over the old one's position but goes to
        // the end of the deck.
        Remove(Run().cardsInDeck, &card);
        Run().cardsInDeck.push_back(&upgrade);
    }
}

}  // namespace tarnwick
