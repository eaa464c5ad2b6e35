/*
 * Plays the tutorial through as a Warrior, taking one step and one numbered picture at each
 * prompt.
 */
#include "rig/play/tutorial.h"

#include <fmt/core.h>

#include "rig/tour/tour.h"

namespace tarnwick {

void VisitTutorial(Tour& tour) {
    tour.StartUp();
    int prompts = 0;
    FollowTutorial(tour, HeroClass::Warrior, [&](const std::string& /*prompt*/) {
        tour.Step();
        tour.TakePicture(fmt::format("tutorial-{:02}", ++prompts));
    });
}

}  // namespace tarnwick
