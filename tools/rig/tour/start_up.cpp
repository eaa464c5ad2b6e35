/*
 * Photographs the loading screen after 36 frames, then the title after start-up.
 */
#include "rig/tour/tour.h"

namespace tarnwick {

void VisitStartUp(Tour& tour) {
    for (int frame = 0; frame < 36; ++frame) tour.Step();
    tour.TakePicture("loading");
    tour.StartUp();
    tour.Wait(2);
    tour.TakePicture("title");
}

}  // namespace tarnwick
