#include "meta/hero/hero_menu.h"

#include "engine/battle/battle_definition.h"
#include "engine/core/menu_events.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {

void HeroMenu::Describe(Fields& fields) {
    fields.Required("startingDeck", startingDeck);
    fields.Required("heroDeck", _heroDeck);
    fields.Required("avatarSprites", avatarSprites);
    fields("XPRequirements", XPRequirements);
    fields.Required("characterPanel", characterPanel);
    if (Count(XPRequirements) != HeroSavedProgress::kMaxLevel) {
        fields.Entry().At("XPRequirements").Fail("needs one entry for each level");
    }
}

void HeroMenu::Offer(Operations& operations) {
    Menu::Offer(operations);
}

void HeroMenu::ShowHeroMenu() {
    Object().SetActive(true);
    characterPanel->SetActive(true);
    Publish(HeroMenuOpenedEvent{});
}

void HeroMenu::ShowDeckBuilder() {
    Object().SetActive(true);
    characterPanel->SetActive(false);
}

}  // namespace tarnwick
