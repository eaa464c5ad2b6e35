/*
 * Fills a panel with the place whose pin was expanded, and starts the journey there on request.
 * OnStart subscribes to MapLocationExpandedEvent; its handler shows the panel and stores the pin,
 * which EnterLocation later uses as the destination, so an expansion has to come before entering.
 */
#include "campaign/world/location_menu.h"

#include "campaign/encounters/encounter_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/place.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace tarnwick {

void LocationMenu::Describe(Fields& fields) {
    fields.Required("titleText", _titleText);
    fields.Required("infoText", _infoText);
    fields.Required("viewImage", _viewImage);
    fields.Required("enterLocationButton", _enterLocationButton);
    fields.Required("lockImage", _lockImage);
}

void LocationMenu::Offer(Operations& operations) {
    Menu::Offer(operations);
    operations("EnterLocation", &LocationMenu::EnterLocation);
}

void LocationMenu::OnStart() {
    Listen<&LocationMenu::OnLocationExpanded>();
}

void LocationMenu::OnLocationExpanded(const MapLocationExpandedEvent& expanded) {
    Object().SetActive(true);
    _maplocation = expanded.maploc;
    _titleText->SetText(_maplocation->GetName());
    // The text may carry a line break as two characters, a backslash and an n; both are swapped
    // for one real newline.
    _infoText->SetText(ReplaceAll(_maplocation->GetDescription(), "\\n", "\n"));
    _viewImage->picture = _maplocation->GetPlace().view;
    // A closed place can still be read about: only the button is disabled, and the lock appears.
    _enterLocationButton->SetInteractable(_maplocation->CanBeEntered());
    _lockImage->SetActive(!_maplocation->CanBeEntered());
}

void LocationMenu::EnterLocation() {
    HideMenu();
    // This panel may have been opened from that one.
    MS().encounterMenu->HideMenu();
    MS().campaignMenu->WalkAcrossWorldMapToLoc(*_maplocation);
}

}  // namespace tarnwick
