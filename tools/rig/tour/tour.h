#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/window.h"
#include "rig/driver.h"

namespace tarnwick {

/// What the stops of a tour have seen so far.
struct TourAlbum {
    std::filesystem::path folder;
    int pictures = 0;
    std::vector<std::string> overflowingTexts;
    std::vector<std::string> missingGlyphs;
    std::set<std::string> missingTranslations;
};

/// One stop's own new game, still in the start-up scene, and a camera.
class Tour : public Driver {
public:
    Tour(Log& log, TourAlbum& album, Vec2 size, SupportedLanguages language);

    /// Writes `<name>.png`, and notes the texts in it that do not fit, the characters that no
    /// font has, and the texts that showed in English for want of a translation.
    void TakePicture(const std::string& name);

private:
    TourAlbum& _album;
    Window _window;
};

// The stops, each in the file of its area. They are listed in tour.cpp.
void VisitStartUp(Tour& tour);
void VisitMenus(Tour& tour);
void VisitSaveSlots(Tour& tour);
void VisitHero(Tour& tour);
void VisitArena(Tour& tour);
void VisitPuzzles(Tour& tour);
void VisitCampaign(Tour& tour);
void VisitTutorial(Tour& tour);
void VisitMaps(Tour& tour);
void VisitEncounters(Tour& tour);
void VisitGauntlet(Tour& tour);
void VisitCutScenes(Tour& tour);
void VisitDeckBuilder(Tour& tour);
void VisitShops(Tour& tour);
void VisitCrafting(Tour& tour);
void VisitGauntletPlaces(Tour& tour);
void VisitBattle(Tour& tour);
void VisitOverfullBattle(Tour& tour);
void VisitEffects(Tour& tour);
void VisitCards(Tour& tour);

}  // namespace tarnwick
