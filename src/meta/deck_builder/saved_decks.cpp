// What the deck builder does to a whole deck: saving, loading and emptying it.

#include <fmt/core.h>

#include "engine/core/menu_events.h"
#include "meta/deck_builder/deck_builder_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/base/lists.h"
#include "platform/graphics/image.h"

namespace tarnwick {

// Slots count from 1 and the images from 0, so slot 3 is drawn on image 2. A saved deck holds
// skills as well as cards, so a slot with nothing but skills in it does not count as empty.
void DeckBuilderMenu::DrawSavedDecks() {
    for (int slot = 1; slot <= Count(_savedDeckImages); ++slot) {
        _savedDeckImages[slot - 1]->picture =
            Cards().SavedDeck(slot).empty() ? _emptyDeckSprite : _normalDeckSprite;
    }
}

// The slot questions look up their marks too, as Chinese writes its own.
void DeckBuilderMenu::PressButtonDeck(int slot) {
    // Both answers run after this method has returned, so they carry a handle and the slot by
    // value. Neither changes the deck yet: each opens a second question.
    const auto load = [self = Handle(this), slot] {
        self->ConfirmForSlot("This will replace the current deck with the one saved in slot", slot,
                             &DeckBuilderMenu::LoadDeck);
    };
    const auto save = [self = Handle(this), slot] {
        self->ConfirmForSlot("This will save your deck in slot number", slot,
                             &DeckBuilderMenu::SaveDeck);
    };
    Publish(ChoiceMenuShownEvent{
        .notificationText =
            fmt::format("{} {}{}", Localised("Load or save deck in slot"), slot, Localised("?")),
        .onConfirmAction1 = load,
        .onConfirmAction2 = save,
        .buttonText1 = Localised("Load"),
        .buttonText2 = Localised("Save")});
}

// The question is a translation key, so it must be passed untranslated. If the texts come back
// unchanged, slot 2 gives "This will save your deck in slot number 2, are you sure?".
void DeckBuilderMenu::ConfirmForSlot(const std::string& question, int slot,
                                     void (DeckBuilderMenu::*action)(int)) {
    Publish(ConfirmationShownEvent{
        .notificationText = fmt::format("{} {}{}{}", Localised(question), slot, Localised(", "),
                                        Localised("are you sure?")),
        .onConfirmAction = [self = Handle(this), action, slot] { (*self.*action)(slot); }});
}

void DeckBuilderMenu::SaveDeck(int slot) {
    Cards().SaveDeck(slot);
    MS().heroMenu->SaveHeroProgress();
    // Saving can fill an empty slot, which changes its picture. The current deck and skills stay
    // as they were, so the lists need no redrawing.
    DrawSavedDecks();
    Notify(fmt::format("{} {} {}", Localised("Deck"), slot, Localised("was saved")));
}

void DeckBuilderMenu::LoadDeck(int slot) {
    // Replaces the deck and the equipped skills alike, so loading an empty slot empties both.
    // Copies the hero no longer owns are dropped before the progress is saved.
    Cards().LoadDeck(slot);
    MS().heroMenu->SaveHeroProgress();
    ShowMenu();
    Notify(fmt::format("{} {} {}", Localised("Deck"), slot, Localised("was loaded")));
}

void DeckBuilderMenu::PressDeckCount() {
    // Counts the deck alone: with 12 cards and 2 skills the question names 12, as EmptyDeck leaves
    // the skills equipped.
    const int count = Count(Cards().cardsInDeck);
    if (count == 0) return;
    Publish(ConfirmationShownEvent{
        .notificationText = fmt::format("{} {} {}", Localised("Your deck has"), count,
                                        Localised("cards. Do you wish to remove them all?")),
        .onConfirmAction = [self = Handle(this)] { self->EmptyDeck(); }});
}

void DeckBuilderMenu::EmptyDeck() {
    Cards().cardsInDeck.clear();
    MS().heroMenu->SaveHeroProgress();
    ShowMenu();
}

}  // namespace tarnwick
