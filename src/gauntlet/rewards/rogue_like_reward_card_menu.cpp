/*
 * Offers cards from the run's pool after a battle and puts the chosen one into the deck, or
 * returns to the map when nothing can be offered.
 */
#include "gauntlet/rewards/rogue_like_reward_card_menu.h"

#include "engine/cards/card.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/scene/scene.h"

namespace tarnwick {

void RogueLikeRewardCardMenu::ShowRewardChoices(RogueLikeRewardType kind) {
    std::vector<Card*> offers = DrawRewardCards(Run().GetCardTiers(), kind, Run().skillsEquipped,
                                                Map().seasonsCompleted, GetScene().random);
    if (offers.empty()) {
        Gauntlet().ShowMap();
        return MS().LogEvent("ExhaustedRewardCards");
    }
    // The draw is always for three, so even this single offer needs three sigils in the pool.
    if (kind == RogueLikeRewardType::Sigil1) offers.resize(1);
    ShowOffers(offers);
}

void RogueLikeRewardCardMenu::ConfirmChoice() {
    Card& card = *selectedCard;
    Run().AddCard(card);
    // AddCard does not save by itself, so the new card is stored here before the run screen opens.
    Run().SaveRogueLikeProgress();
    Run().ShowMenu();
    Notify(card.GetCardName() + " was added to your deck");
    MS().LogEvent("gauntlet_reward_" + card.uniqueID);
}

}  // namespace tarnwick
