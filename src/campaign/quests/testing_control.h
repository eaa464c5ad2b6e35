#pragma once

#include "engine/core/base_game_system.h"

namespace tarnwick {

class Encounter;

/// A developer's short cut: makes the authored battle available in the first slot that is loaded.
class TestingControl : public BaseGameSystem {
public:
    /// Wins the battles before this one in its quest, and opens that quest. Does nothing for a
    /// battle of no quest.
    void UnlockQuestForBattle(const Encounter& battle);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void UnlockOnceLoaded();

    Encounter* _battleToSetup = nullptr;
};

}  // namespace tarnwick
