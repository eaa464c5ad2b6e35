/*
 * Lets the player pick a hero class and starts the run with it. ShowMenu makes one button per
 * class and selects the first; a tap on a button goes through SelectClass, which updates the
 * buttons, text and picture together. The choice is held in heroClass until ConfirmClass hands it
 * to the run.
 */
#include "gauntlet/run/rogue_like_class_choice_menu.h"

#include <fmt/format.h>

#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layouts.h"

namespace tarnwick {

void RogueLikeClassChoiceMenu::Describe(Fields& fields) {
    fields.Required("classButtonPanel", classButtonPanel);
    fields.Required("classButtonPrefab", _classButtonPrefab);
    fields.Required("descriptionText", descriptionText);
    fields.Required("classImage", _classImage);
}

void RogueLikeClassChoiceMenu::Offer(Operations& operations) {
    operations("ConfirmClass", &RogueLikeClassChoiceMenu::ConfirmClass);
}

void RogueLikeClassChoiceMenu::ShowMenu() {
    Object().SetActive(true);
    CreateButtons();
    // Follows CreateButtons because selecting a class also redraws the buttons.
    SelectClass(0);
}

void RogueLikeClassChoiceMenu::CreateButtons() {
    // Buttons from an earlier showing would shift the sibling indexes that RenderButtons compares.
    classButtonPanel->DestroyChildren();
    for (const HeroClass shown : EnumValues<HeroClass>()) {
        const int index = static_cast<int>(shown);
        GameObject& button = _classButtonPrefab->Clone(*classButtonPanel);
        button.name = NameOf(shown);
        button.Get<Label>("Name/Text").SetKey(NameOf(shown));
        button.Get<Image>("Art").SetPicture(
            Run().rogueLikeClassesStartingDecks[index]->hero->sprite);
        // The index is captured by value, as it is gone when the player taps.
        button.Get<Button>().onClick = [this, index] { SelectClass(index); };
    }
    classButtonPanel->Get<Layout>().Arrange();
}

void RogueLikeClassChoiceMenu::SelectClass(int chosen) {
    heroClass = chosen;
    RenderButtons();
    const PreconDeck& deck = *Run().rogueLikeClassesStartingDecks.at(heroClass);
    descriptionText->SetText(fmt::format("<b><color=keyword>{}</color></b>\n\n{}",
                                         Translated(deck.deckName), Translated(deck.description)));
    _classImage->SetPicture(deck.hero->sprite);
}

void RogueLikeClassChoiceMenu::RenderButtons() {
    for (const GameObject* button : classButtonPanel->Children()) {
        // Buttons are made in the order of the enum, so a button's place among its siblings is its
        // class number.
        const bool isChosen = button->SiblingIndex() == heroClass;
        // The chosen class cannot be tapped again.
        button->Get<Button>().SetInteractable(!isChosen);
        button->At("Glow").SetActive(isChosen);
        button->At("Name/Chosen").SetActive(isChosen);
    }
}

void RogueLikeClassChoiceMenu::ConfirmClass() {
    // Hidden first, because ClassChosen goes on to open the run screen.
    HideMenu();
    Run().ClassChosen(heroClass);
}

}  // namespace tarnwick
