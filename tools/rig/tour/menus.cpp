/*
 * Photographs the mode menu, the options with their language list, a choice dialogue and a notice.
 */
#include "rig/play/menus.h"
#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "rig/tour/tour.h"

namespace tarnwick {

void VisitMenus(Tour& tour) {
    tour.StartUp();
    tour.Wait(2);
    tour.Tap("MainMenu/Play");
    tour.Wait(1);
    tour.TakePicture("modes");

    OpenOptions(tour);
    tour.Wait(1);
    tour.TakePicture("options");
    tour.Tap("Language/Dropdown");
    tour.TakePicture("options-languages");
    tour.Tap("Popup/Outside");
    tour.Tap("OptionsMenu/Panel/Close");

    // Published directly, so the dialogue appears without a place that would ask the question.
    tour.GC().Bus.Publish(ChoiceMenuShownEvent{
        .notificationText = "The fire burns low. Will you rest, or work on your cards?",
        .buttonText1 = "Rest",
        .buttonText2 = "Upgrade a card"});
    tour.Wait(1);
    tour.TakePicture("choice");
    tour.Tap("ChoiceDialogueMenu/Panel/First");

    // Stands in place of a real save, so that opening the puzzles brings up a notice. It must be
    // written before the tile is tapped.
    tour.Service<Preferences>().SetString("puzzlesSave", "damaged");
    tour.Tap("Modes/Tiles/Puzzles");
    tour.Wait(2);
    tour.TakePicture("notice");
}

}  // namespace tarnwick
