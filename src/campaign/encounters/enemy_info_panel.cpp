/*
 * Fills the panel from a battle's definition and zooms the cards tapped on it. Show reads the
 * enemy's side, whose deck and hero must be set, as both are used unchecked. CloseBattleInfo puts
 * away the zoomed card together with the panel.
 */
#include "campaign/encounters/enemy_info_panel.h"

#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "engine/core/view_events.h"
#include "platform/screens/screen_fields.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {

void EnemyInfoPanel::Describe(Fields& fields) {
    fields.Required("heroView", _heroView);
    fields.Required("skillViews", _skillViews);
    fields.Required("skillPlaceholders", _skillPlaceholders);
    fields.Required("notableCardView", _notableCardView);
    fields.Required("expandedCard", _expandedCard);
    // Show walks both lists with one index, so lists of different lengths are refused on loading.
    if (_skillPlaceholders.size() != _skillViews.size()) {
        fields.Entry().At("skillPlaceholders").Fail("needs one for each skill view");
    }
}

void EnemyInfoPanel::Offer(Operations& operations) {
    operations("CloseBattleInfo", &EnemyInfoPanel::CloseBattleInfo);
}

void EnemyInfoPanel::OnStart() {
    Listen<&EnemyInfoPanel::OnCardClicked>();
}

void EnemyInfoPanel::Show(const BattleDefinition& battle) {
    Object().SetActive(true);
    const PreconDeck& deck = *battle.deck2;
    _heroView->RenderMenuCard(*deck.hero);
    _notableCardView->Object().SetActive(!deck.startingCards.empty());
    // The deck's first starting card serves as the notable one.
    if (!deck.startingCards.empty()) _notableCardView->RenderMenuCard(*deck.startingCards.front());

    for (int i = 0; i < Count(_skillViews); ++i) {
        // With four views and two skills, places 0 and 1 show skills and places 2 and 3 their
        // placeholders. Skills beyond the number of views are not shown.
        const bool hasSkill = i < Count(battle.skillsInPlay2);
        _skillViews[i]->Object().SetActive(hasSkill);
        _skillPlaceholders[i]->SetActive(!hasSkill);
        if (hasSkill) _skillViews[i]->RenderMenuCard(*battle.skillsInPlay2[i]);
    }
}

void EnemyInfoPanel::CloseBattleInfo() {
    _expandedCard->Hide();
    Object().SetActive(false);
}

void EnemyInfoPanel::OnCardClicked(const PlayerClickedOnCardEvent& click) {
    // Taps on cards of other menus arrive here too.
    if (!Object().IsShown()) return;
    if (_expandedCard == click.cardCanvas) return _expandedCard->Hide();
    _expandedCard->RenderMenuCard(*click.card);
    _expandedCard->ZoomIn();
}

}  // namespace tarnwick
