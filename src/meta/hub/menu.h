#pragma once

#include "engine/core/base_game_system.h"

namespace tarnwick {

/// A screen or panel of the main scene. Deriving from this is all it takes for the hub to put it
/// away whenever it hides all menus.
class Menu : public BaseGameSystem {
public:
    virtual void HideMenu();

    /// Offers "HideMenu". A subclass that offers more calls this too.
    void Offer(Operations& operations) override;
};

}  // namespace tarnwick
