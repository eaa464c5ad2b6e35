/*
 * Fills the class tab of the hero screen and the popup that introduces a class. `RenderClass`
 * writes the title and asks the level panel for the level after the current one; the panel looks
 * up that level's rewards and draws them as up to three groups of cards. Its button passes the
 * class on to the card choice panel. The panel's `heroClass` is where the shown class is
 * remembered: the button, the info popup and the redraw after a change of language read it, so it
 * must be set on each rendering.
 */
#include "meta/hero/hero_class_menu.h"

#include <fmt/core.h>

#include "meta/hero/card_choice_panel.h"
#include "meta/hero/class_definition.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layouts.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {

void LevelPanel::Describe(Fields& fields) {
    fields.Required("levelText", levelText);
    fields.Required("lifeText", lifeText);
    fields.Required("levelUpButton", levelUpButton);
    fields.Required("levelUpButtonHighlight", levelUpButtonHighlight);
    fields.Required("cardPrefab", _cardPrefab);
    fields.Required("grantedGroup", _grantedGroup);
    fields.Required("firstOfferGroup", _firstOfferGroup);
    fields.Required("secondOfferGroup", _secondOfferGroup);
}

void LevelPanel::Offer(Operations& operations) {
    operations("OnClick", &LevelPanel::OnClick);
}

void LevelPanel::RenderLevel(HeroClass shownClass, int level) {
    heroClass = shownClass;
    const LevelRewards* next = ClassDefinition::Of(GetScene(), heroClass).RewardsFor(level);
    // Null means that the class has no rewards for this level. The empty rewards then hide all
    // three groups, so stale cards cannot stay behind.
    const LevelRewards rewards = next ? *next : LevelRewards{};
    FillGroup(*_grantedGroup, rewards.startingCards);
    FillGroup(*_firstOfferGroup, rewards.choiceOfCards1);
    FillGroup(*_secondOfferGroup, rewards.choiceOfCards2);

    // What this level adds, not the total: a Mage about to reach level 3 sees +4, and one about to
    // reach level 1 sees the full base of 6.
    const int life = HeroMenu::GetHPForLevel(heroClass, level, /*incremental=*/true);
    levelText->SetText(next ? fmt::format("{} {}", MS().GetLocalizedString("Next Level"), level)
                            : MS().GetLocalizedString("Max Level 8"));
    lifeText->SetText(next ? fmt::format("{} +{}", MS().GetLocalizedString("Life"), life) : "");

    // Earned levels are not tied to a class. While one is unspent, the button is on for whichever
    // class is shown, provided that class has a next level.
    const bool canLevel = next && MS().heroMenu->IsLevelWaiting();
    levelUpButton->SetInteractable(canLevel);
    levelUpButtonHighlight->SetActive(canLevel);
}

// A row with more cards than its group has room for shrinks to fit.
void LevelPanel::FillGroup(GameObject& group, const std::vector<Card*>& cards) const {
    group.SetActive(!cards.empty());
    GameObject& row = group.At("Cards");
    row.DestroyChildren();
    for (Card* card : cards) _cardPrefab->Clone<CardCanvas>(row).RenderMenuCard(*card);
    // The width is read after arranging, when the new cards have their places.
    row.Get<RowLayout>().Arrange();
    // A row 600 wide in a group 400 wide is scaled to two thirds. A row that fits gets 1 again,
    // which undoes the shrinking left by an earlier class.
    row.SetScale(row.size.x > group.size.x ? group.size.x / row.size.x : 1);
}

void LevelPanel::OnClick() {
    MS().heroMenu->chooseCardsPanel->BeginLevelling(heroClass);
}

void HeroClassMenu::Describe(Fields& fields) {
    fields.Required("titleText", titleText);
    fields.Required("levelPanel", levelPanel);
    fields.Required("leftArrowBox", leftArrowBox);
}

void HeroClassMenu::Offer(Operations& operations) {
    operations("ShowInfo", &HeroClassMenu::ShowInfo);
}

void HeroClassMenu::RenderClass(HeroClass heroClass) {
    // Remembers the language that these texts are made in; `OnUpdate` compares against it.
    _language.Note(GetScene().Service<Localisation>());
    titleText->SetText(fmt::format("{} {}", MS().GetLocalizedString(NameOf(heroClass)),
                                   MS().GetLocalizedString("Class")));
    // The class's level is the one already taken, so a class at 0 shows the rewards of level 1.
    levelPanel->RenderLevel(heroClass, MS().heroMenu->GetLevelForClass(heroClass) + 1);
}

// Its texts are put together in code, so they follow a change of language here.
void HeroClassMenu::OnUpdate(float /*seconds*/) {
    if (_language.HasChanged(GetScene().Service<Localisation>()))
        RenderClass(levelPanel->heroClass);
}

void HeroClassMenu::ShowInfo() {
    MS().heroMenu->maxClassPopupMenu->ShowMenu(levelPanel->heroClass);
}

void MaxClassPopupMenu::Describe(Fields& fields) {
    fields.Required("classNameText", classNameText);
    fields.Required("maxLifeText", maxLifeText);
    fields.Required("descriptionText", descriptionText);
    fields.Required("classImage", classImage);
    fields.Required("cardDisplay", cardDisplay);
}

void MaxClassPopupMenu::Offer(Operations& operations) {
    operations("HideMenu", &MaxClassPopupMenu::HideMenu);
}

void MaxClassPopupMenu::ShowMenu(HeroClass heroClass) {
    const ClassDefinition& definition = ClassDefinition::Of(GetScene(), heroClass);
    // The name is also a key: it leads to the description, the picture and the label on it, so all
    // three depend on its spelling.
    const std::string name = NameOf(heroClass);
    // The whole life at the last level. If that is level 8, a Warrior shows 10 + 6 * 7 = 52.
    const int maxLife =
        HeroMenu::GetHPForLevel(heroClass, HeroSavedProgress::kMaxLevel, /*incremental=*/false);

    Object().SetActive(true);
    descriptionText->SetText(MS().GetLocalizedString(name + "Description", definition.description));
    classNameText->SetText(fmt::format("{} {}", MS().GetLocalizedString(name),
                                       MS().GetLocalizedString("Class Example")));
    maxLifeText->SetText(fmt::format("{} {}", MS().GetLocalizedString("Max Life"), maxLife));
    classImage->SetPicture("classes/" + name);
    classImage->Object().Get<Label>("Name").SetKey(name);
    // Each place is switched off first, so with five places and three examples the last two stay
    // hidden. Examples beyond the number of places are left out.
    for (int i = 0; i < Count(cardDisplay); ++i) {
        cardDisplay[i]->Object().SetActive(false);
        if (i < Count(definition.exampleCards)) {
            cardDisplay[i]->RenderMenuCard(*definition.exampleCards[i]);
        }
    }
    // A card zoomed from the page below was placed for that page, and `ShowExpandedCard` sets the
    // position only when it is called. It is put away and not left standing over the popup.
    MS().heroMenu->HideExpandedCard();
}

void MaxClassPopupMenu::HideMenu() {
    Object().SetActive(false);
    MS().heroMenu->HideExpandedCard();
}

}  // namespace tarnwick
