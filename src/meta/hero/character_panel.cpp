/*
 * Shows the hero's figures and keeps the class tabs in step with the class on display. ShowMenu
 * reads the values from the hero menu, writes each class's level on its button, and then selects
 * the first class through ChangeClass, which also serves the tabs. The panel keeps no copy of the
 * hero, so changes appear when ShowMenu runs again.
 */
#include "meta/hero/character_panel.h"

#include "meta/hero/hero_class_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layouts.h"
#include "platform/widgets/progress_bar.h"

namespace tarnwick {

void CharacterPanel::Describe(Fields& fields) {
    fields.Required("heroClassMenu", heroClassMenu);
    fields.Required("classButtonPanel", classButtonPanel);
    fields.Required("heroNameText", heroNameText);
    fields.Required("hpText", hpText);
    fields.Required("goldText", goldText);
    fields.Required("currentLevelXPText", currentLevelXPText);
    fields.Required("requiredXPText", requiredXPText);
    fields.Required("xpProgressBar", xpProgressBar);
}

void CharacterPanel::Offer(Operations& operations) {
    operations("ChangeClass", &CharacterPanel::ChangeClass);
}

void CharacterPanel::ShowMenu() {
    const HeroMenu& hero = *MS().heroMenu;
    Object().SetActive(true);
    heroNameText->SetText(hero.GetHeroName());
    hpText->SetNumber(hero.GetHeroHP());
    goldText->SetNumber(hero.GetCurrentGold());
    DrawExperience();
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        // The enum's value is the button's index, so a new class needs a button at the matching
        // position, or at() throws.
        const GameObject& button = *classButtonPanel->Children().at(static_cast<int>(heroClass));
        button.Get<Label>("Level/Text")
            .SetText(MS().GetLocalizedString("Lv.") +
                     std::to_string(hero.GetLevelForClass(heroClass)));
    }
    // The row must be laid out before ChangeClass, which reads the selected button's position to
    // place the arrow.
    classButtonPanel->Get<RowLayout>().Arrange();
    ChangeClass(0);
}

void CharacterPanel::DrawExperience() {
    const int past = MS().heroMenu->XPPastCurrentLevel();
    const int needed = MS().heroMenu->XPForNextLevel();
    currentLevelXPText->SetNumber(past);
    requiredXPText->SetNumber(needed);
    // A need of 0 would divide by zero, so the bar is drawn empty then. Otherwise 30 points of 120
    // fill a quarter of it.
    xpProgressBar->SetFill(needed == 0 ? 0 : static_cast<float>(past) / static_cast<float>(needed));
}

void CharacterPanel::ChangeClass(int classNumber) {
    heroClassMenu->RenderClass(EnumValues<HeroClass>().at(classNumber));
    const GameObject* selected = classButtonPanel->Children().at(classNumber);
    GameObject& arrow = *heroClassMenu->leftArrowBox;
    // Follows the selected button sideways and keeps its own height.
    arrow.SetWorldPosition({selected->WorldPosition().x, arrow.WorldPosition().y});
    for (const GameObject* button : classButtonPanel->Children()) {
        // The selected tab cannot be pressed again, and the one selected before becomes pressable
        // in the same pass.
        button->Get<Button>().SetInteractable(button != selected);
        button->At("Selected").SetActive(button == selected);
    }
}

}  // namespace tarnwick
