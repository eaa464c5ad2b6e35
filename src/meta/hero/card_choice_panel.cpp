/*
 * Takes the player through gaining one class level, with the progress held in _levelUp from
 * LevelClass until CancelLevelling resets it. BeginLevelling may ask for confirmation, then
 * LevelClass opens the panel and draws the first cards. Each confirmed selection leads to the next
 * step or, after the last, to GrantLevel, which passes the chosen cards to the hero menu.
 */
#include "meta/hero/card_choice_panel.h"

#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/animation.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {

void CardChoicePanel::Describe(Fields& fields) {
    fields.Required("cardChoices", cardChoices);
    fields.Required("confirmCardChoiceButton", confirmCardChoiceButton);
    fields.Required("cardChoiceText", cardChoiceText);
}

void CardChoicePanel::Offer(Operations& operations) {
    operations("ConfirmCardSelection", &CardChoicePanel::ConfirmCardSelection);
    operations("CancelLevelling", &CardChoicePanel::CancelLevelling);
}

void CardChoicePanel::BeginLevelling(HeroClass heroClass) {
    // Level 0 means the hero has not taken this class yet. From level 1 on, an advanced class goes
    // straight to LevelClass.
    const bool isNew = MS().heroMenu->GetLevelForClass(heroClass) == 0;
    if (!isNew || !ClassDefinition::Of(GetScene(), heroClass).advanced) {
        return LevelClass(heroClass);
    }
    Publish(ConfirmationShownEvent{
        .notificationText =
            MS().GetLocalizedString("This class is not recommended for players unfamiliar with the "
                                    "game. Do you wish to continue?"),
        .onConfirmAction = [self = Handle(this), heroClass] { self->LevelClass(heroClass); }});
}

void CardChoicePanel::LevelClass(HeroClass heroClass) {
    HeroMenu& hero = *MS().heroMenu;
    // A hero at level 2 is offered the rewards of level 3. Past the last level RewardsFor gives
    // null, and the method returns before it has changed anything.
    const LevelRewards* rewards =
        ClassDefinition::Of(GetScene(), heroClass).RewardsFor(hero.GetLevelForClass(heroClass) + 1);
    if (!rewards || !hero.IsLevelWaiting()) return;
    hero.HideExpandedCard();
    Object().SetActive(true);
    _levelingClass = heroClass;
    // Starts afresh, replacing a level-up that was left unfinished.
    _levelUp.emplace(*rewards);
    DrawCardsToChoose();
    Publish(CardChoiceMenuOpenedEvent{});
}

void CardChoicePanel::DrawCardsToChoose() {
    const std::vector<Card*> cards = _levelUp->CardsOnShow();
    for (int i = 0; i < Count(cardChoices); ++i) {
        // Hiding a view first makes it play its entrance again.
        cardChoices[i]->Object().SetActive(false);
        // Views beyond the cards on show stay hidden: with two cards and three views, the third is
        // not rendered.
        if (i < Count(cards)) cardChoices[i]->RenderMenuCard(*cards[i]);
    }
    cardChoiceText->SetKey(_levelUp->IsPick() ? "Choose Your Card Wisely"
                                              : "Cards You Have Earned");
    DrawSelection();
}

void CardChoicePanel::DrawSelection() {
    const std::vector<Card*>& selection = _levelUp->SelectedLevelCards();
    for (const Handle<CardCanvas>& view : cardChoices) {
        view->sourceHighlightEffect->SetActive(Contains(selection, view->cardRepresented.Get()));
    }
    confirmCardChoiceButton->SetInteractable(!selection.empty());
}

void CardChoicePanel::MakeCardSelection(Card& card) {
    // Needs a level-up in progress, as value() throws on an empty optional.
    _levelUp.value().MakeCardSelection(card);
    DrawSelection();
}

void CardChoicePanel::ConfirmCardSelection() {
    // A copy, because confirming moves the level-up on and GrantLevel destroys it, while the
    // selection is still read for the log below.
    const std::vector<Card*> selection = _levelUp.value().SelectedLevelCards();
    _levelUp->ConfirmCardSelection();
    if (_levelUp->IsFinished()) {
        GrantLevel();
    } else {
        DrawCardsToChoose();
    }
    // A step confirmed with several cards selected is not logged card by card.
    if (Count(selection) == 1) {
        MS().LogEvent("level_up_card_" + selection.front()->uniqueID);
    }
}

void CardChoicePanel::GrantLevel() {
    // The chosen cards live in _levelUp, so they must be handed over before CancelLevelling resets
    // it.
    MS().heroMenu->GainLevel(_levelingClass, _levelUp->ChosenCards());
    CancelLevelling();
    MS().ShowDeckBuilder();
    MS().LogEvent("leveling_" + NameOf(_levelingClass));
}

// Ends a granted level-up as well as an abandoned one. On its own it discards the choices without
// touching the hero.
void CardChoicePanel::CancelLevelling() {
    _levelUp.reset();
    Object().SetActive(false);
}

}  // namespace tarnwick
