// The way into the campaign: the list of save slots.

#include "engine/core/menu_events.h"
#include "meta/hero/character_creation_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "meta/start/main_menu.h"
#include "platform/scene/game_object.h"
#include "platform/text/label.h"

namespace tarnwick {

// With no hero in any slot there is nothing to choose from, so the list is skipped and slot 0
// opens for a new hero.
void MainMenu::PlayGame() {
    if (SC().AllSlotsEmpty()) return EnterSlot(0, /*newHero=*/true);
    ResumeGame();
}

void MainMenu::ResumeGame() {
    modeSelectPanel->SetActive(false);
    saveSlotPanel->SetActive(true);
    const int lastSlot = SC().currentSlotNum;
    // The last slot may be kNoSlot after a deletion, or may have no hero. Either way nothing is
    // selected, and DrawSlots hides both buttons.
    selectedSlot = HasHero(lastSlot) ? lastSlot : kNoSlot;
    DrawSlots();
}

bool MainMenu::HasHero(int slot) const {
    // The range comes first, so that kNoSlot gives false and is not used as an index.
    return slot >= 0 && slot < SaveControl::kSlotCount && !SC().GetSlotNames()[slot].empty();
}

void MainMenu::DrawSlots() {
    const std::vector<std::string> names = SC().GetSlotNames();
    for (int slot = 0; slot < Count(names); ++slot) {
        // Row n shows slot n, so the panel needs at least as many children as there are names.
        const GameObject& row = *_slotRows->Children().at(slot);
        row.Get<Label>("Text").SetText(names[slot]);
        row.Get<Label>("Highlight/Text").SetText(names[slot]);
        row.At("Free").SetActive(names[slot].empty());
        row.At("Highlight").SetActive(slot == selectedSlot);
    }
    saveSlotsPlayButton->SetActive(selectedSlot != kNoSlot);
    saveSlotsDeleteButton->SetActive(selectedSlot != kNoSlot);
}

void MainMenu::LoadGame(int slot) {
    // Set before DrawSlots, which reads it to place the highlight and show the buttons.
    selectedSlot = slot;
    if (!HasHero(slot)) return EnterSlot(slot, /*newHero=*/true);
    DrawSlots();
}

void MainMenu::PlayGameSelectedSlot() {
    EnterSlot(selectedSlot, /*newHero=*/false);
}

void MainMenu::EnterSlot(int slot, bool newHero) {
    // Loaded before the hero's name is asked for below, since the answer decides which menu opens.
    SC().LoadSlot(slot);
    HideMenu();
    // A slot whose record was damaged or missing has lost its hero.
    if (newHero || MS().heroMenu->GetHeroName().empty()) {
        MS().characterCreationMenu->ShowMenu();
    } else {
        MS().ShowCampaignMenu();
    }
    MS().LogEvent("Open_Campaign");
}

void MainMenu::DeleteGame() {
    // Nothing is deleted until the player confirms. The action reads selectedSlot when it runs,
    // not when the question is shown.
    Publish(ConfirmationShownEvent{
        .notificationText =
            MS().GetLocalizedString("Are you sure you want to remove this hero permanently?"),
        .onConfirmAction = [self = Handle(this)] { self->ConfirmDeleteGame(self->selectedSlot); }});
}

void MainMenu::ConfirmDeleteGame(int slot) {
    SC().DeleteSlot(slot);
    // ResumeGame takes its selection from currentSlotNum, so both are cleared to leave the list
    // with nothing selected.
    selectedSlot = SC().currentSlotNum = kNoSlot;
    if (SC().AllSlotsEmpty()) return ShowMenu();
    ResumeGame();
}

}  // namespace tarnwick
