#pragma once

#include <gmock/gmock.h>

#include "engine/battle/game_control.h"
#include "rig/driver.h"
#include "support/recording_log.h"
#include "support/temporary_folder.h"

namespace tarnwick {

/// The real game with a data folder of its own. A test fails if the game logs an error.
class PlayedGame : public testing::Test {
protected:
    /// Starts the game, or quits and starts it again, and waits for the title screen.
    void Start() {
        player.reset();
        player.emplace(log, settings);
        player->StartUp();
    }

    /// Gives the game a copy of the content, which the test may then write to.
    void UseOwnContent() {
        std::filesystem::copy(DefaultContentFolder(), content.Path(),
                              std::filesystem::copy_options::recursive);
        settings.contentFolder = content.Path();
    }

    Preferences& Stored() { return player->Service<Preferences>(); }

    template <class Event>
    void Publish(const Event& event) {
        player->GC().Bus.Publish(event);
    }

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    const TemporaryFolder data;
    const TemporaryFolder content;
    RecordingLog log;
    GameSettings settings{.dataFolder = data.Path()};
    std::optional<Driver> player;
};

}  // namespace tarnwick
