/*
 * Reads the options for seed and save folder into fresh game settings, with 1 as the seed when
 * none is given.
 */
#include "rig/commands.h"

#include "app/game.h"

namespace tarnwick {

GameSettings TakeGameSettings(Arguments& arguments) {
    GameSettings settings;
    settings.seed = arguments.TakeNumber("--seed", 1);
    if (const auto folder = arguments.TakeOption("--data-dir")) settings.dataFolder = *folder;
    return settings;
}

}  // namespace tarnwick
