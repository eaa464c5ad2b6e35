#pragma once

#include "engine/core/base_game_system.h"

// Small components through which any screen can show something of the hero.

namespace tarnwick {

/// Puts the player's portrait into its object's image whenever that comes to be shown.
class ReplaceWithHeroImage : public BaseGameSystem {
    void OnShown() override;
    void ShowPortrait();
};

/// Shows its marker while the campaign hero has a level to spend.
class LevelUpReminder : public BaseGameSystem {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate(float seconds) override;

    Handle<GameObject> _marker;
};

}  // namespace tarnwick
