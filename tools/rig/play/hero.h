#pragma once

#include <string_view>

#include "engine/core/enums.h"
#include "rig/driver.h"

// Making a campaign hero and raising its classes, by taps alone.

namespace tarnwick {

class HeroMenu;

HeroMenu& HeroOf(Driver& driver);

/// From the creation screen: types the name and confirms. Ends at the start of the introduction.
void NameHero(Driver& driver, std::string_view name);
/// Taps through the cut-scene that is showing, if one is.
void WatchCutScene(Driver& driver);
/// From the title screen, into the first free slot and with the tutorial. Ends in the hero menu.
void CreateFirstHero(Driver& driver, std::string_view name);
/// From the hero menu's first page: spends a level on the class, and takes the card at `offer`
/// (or the last, of fewer) in each pick. Ends in the deck builder.
void TakeClassLevel(Driver& driver, HeroClass heroClass, int offer = 0);

}  // namespace tarnwick
