#pragma once

#include <string>

#include "meta/hub/menu.h"

namespace tarnwick {

class RogueLikeDeckMenu;
class RogueLikeMap;
class RogueLikeMenu;

/// A panel of the Gauntlet. It reaches the others through the root panel above it.
class GauntletPanel : public Menu {
protected:
    RogueLikeMenu& Gauntlet() const;
    /// The run, and its screen.
    RogueLikeDeckMenu& Run() const;
    RogueLikeMap& Map() const;

    std::string Translated(const std::string& english) const;
    /// The text is shown as given.
    void Notify(std::string text) const;
};

}  // namespace tarnwick
