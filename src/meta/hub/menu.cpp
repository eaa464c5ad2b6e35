/*
 * Closes a menu by switching its object off, and offers that as an operation.
 */
#include "meta/hub/menu.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

void Menu::HideMenu() {
    Object().SetActive(false);
}

void Menu::Offer(Operations& operations) {
    operations("HideMenu", &Menu::HideMenu);
}

}  // namespace tarnwick
