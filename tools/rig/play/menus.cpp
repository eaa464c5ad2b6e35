/*
 * Taps through the menus that the modes share, and clears notices out of the way.
 */
#include "rig/play/menus.h"

namespace tarnwick {

void OpenMode(Driver& driver, std::string_view tile) {
    driver.Tap("MainMenu/Play");
    driver.Step();
    driver.Tap("Modes/Tiles/" + std::string(tile));
    driver.Step();
}

void OpenOptions(Driver& driver) {
    driver.Tap("Overlay/OptionsButton");
    driver.Step();
}

void Confirm(Driver& driver) {
    driver.Tap("ConfirmDialogueMenu/Panel/Confirm");
}

bool DismissNotice(Driver& driver) {
    if (!driver.Find("NotificationMenu")) return false;
    driver.Wait(1);
    driver.Tap("NotificationMenu/Close");
    return true;
}

// Waits a second before each look, and ends at the first look that finds no notice, so several in
// a row are closed.
void ReadNotices(Driver& driver) {
    do driver.Wait(1);
    while (DismissNotice(driver));
}

}  // namespace tarnwick
