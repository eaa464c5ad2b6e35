/*
 * Photographs each step of the intro cut scene, tapping to move on until no scene is left.
 */
#include "campaign/cutscenes/cut_scene_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "rig/tour/tour.h"

namespace tarnwick {

void VisitCutScenes(Tour& tour) {
    tour.StartUp();
    MenuSystem& hub = Required(tour.Central().ms);
    hub.SC().LoadSlot(0);
    hub.heroMenu->SetHeroName("Rowan");
    hub.ShowIntroCutScene();
    while (hub.csc->cutScene) {
        tour.Wait(3.1F);
        // Steps count from zero, so step 0 becomes "intro-1".
        tour.TakePicture("intro-" + std::to_string(hub.csc->currentStep + 1));
        tour.Tap("CutSceneControl");
    }
}

}  // namespace tarnwick
