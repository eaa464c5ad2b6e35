#include "rig/commands.h"
#include "rig/driver.h"

namespace tarnwick {

Report RunCheck(Arguments& arguments, Log& log) {
    GameSettings settings;
    if (const auto folder = arguments.TakeOption("--content")) settings.contentFolder = *folder;
    arguments.RejectRest();

    Driver driver(log, settings);
    driver.StartUp();

    const std::vector<std::string> missingPictures = driver.Service<Pictures>().Missing();
    return Report()
        .Add("errors", log.ErrorCount())
        .Add("missingPictures", missingPictures)
        .FailIf(!missingPictures.empty());
}

}  // namespace tarnwick
