/*
 * Runs the stops of the tour and reports what their pictures reveal. RunTour reads the arguments,
 * then gives each chosen stop a new Tour, which drives a game and draws it to an offscreen window.
 * TakePicture saves the image and adds texts that overflow, missing characters and missing
 * translations to an album. That album is shared by all stops, and the final report is built from
 * it.
 */
#include "rig/tour/tour.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/text/label.h"
#include "rig/commands.h"

namespace tarnwick {
namespace {

struct Stop {
    std::string_view name;
    void (*visit)(Tour&);
};

// The tour runs in this order. The names are what `--only` is compared with, so they need to be
// unique.
constexpr Stop kStops[] = {
    {"start-up", VisitStartUp},
    {"menus", VisitMenus},
    {"save-slots", VisitSaveSlots},
    {"hero", VisitHero},
    {"arena", VisitArena},
    {"puzzles", VisitPuzzles},
    {"gauntlet", VisitGauntlet},
    {"campaign", VisitCampaign},
    {"tutorial", VisitTutorial},
    {"maps", VisitMaps},
    {"encounters", VisitEncounters},
    {"cut-scenes", VisitCutScenes},
    {"deck-builder", VisitDeckBuilder},
    {"shops", VisitShops},
    {"crafting", VisitCrafting},
    {"gauntlet-places", VisitGauntletPlaces},
    {"battle", VisitBattle},
    {"overfull-battle", VisitOverfullBattle},
    {"effects", VisitEffects},
    {"cards", VisitCards},
};

Vec2 TakeSize(Arguments& arguments) {
    std::istringstream text(arguments.TakeOption("--size").value_or("1280x720"));
    int width = 0;
    int height = 0;
    char times = 0;
    text >> width >> times >> height;
    // Requiring the end of the text turns away "1280x720p". For "1280x" the height cannot be read
    // and is 0, which the last test catches.
    if (!text.eof() || times != 'x' || width <= 0 || height <= 0) {
        throw UsageError("--size needs a width and a height, such as 1280x720");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

SupportedLanguages TakeLanguage(Arguments& arguments) {
    const std::vector<SupportedLanguages> languages = EnumValues<SupportedLanguages>();
    const int number = arguments.TakeNumber("--language", 0);
    // The number is a position in the list of languages, counted from 0, and not the enum value
    // itself.
    if (number >= 0 && number < Count(languages)) return languages[number];
    throw UsageError(fmt::format("--language needs a number from 0 to {}", Count(languages) - 1));
}

}  // namespace

Tour::Tour(Log& log, TourAlbum& album, Vec2 size, SupportedLanguages language)
    : Driver(log),
      _album(album),
      _window({.size = size, .offscreen = true, .fontFolder = AssetFolder() / "fonts"}, log) {
    GetScene().SetScreenSize(size);
    // Stored as a preference as well as set directly, so that code reading either one gets the
    // same language.
    Service<Preferences>().SetInt("language", static_cast<int>(language));
    Service<Localisation>().SetLanguage(language);
}

void Tour::TakePicture(const std::string& name) {
    // The name alone decides the file, so two pictures with the same name would overwrite each
    // other, even across stops.
    _window.SavePicture(GetScene(), _album.folder / (name + ".png"));
    ++_album.pictures;
    // Only objects that are to be drawn are looked at, so a hidden label is not reported.
    for (const ShownObject& shown : ObjectsToDraw(GetScene().Root())) {
        auto* label = shown.object->GetComponent<Label>();
        if (!label || !label->Overflows()) continue;
        // The path is part of the finding: the same text in two places counts twice, but one label
        // seen in several pictures counts once.
        const std::string finding = fmt::format("{}: {}", shown.object->Path(), label->Text());
        if (!Contains(_album.overflowingTexts, finding)) _album.overflowingTexts.push_back(finding);
    }
    for (const std::string& character : _window.MissingCharacters()) {
        if (!Contains(_album.missingGlyphs, character)) _album.missingGlyphs.push_back(character);
    }
    const auto& misses = Service<Localisation>().Misses();
    _album.missingTranslations.insert(misses.begin(), misses.end());
}

Report RunTour(Arguments& arguments, Log& log) {
    const Vec2 size = TakeSize(arguments);
    const SupportedLanguages language = TakeLanguage(arguments);
    const std::optional<std::string> only = arguments.TakeOption("--only");
    // Taken after the options, so that the value of an option is not mistaken for the folder.
    // Whatever is left after this is refused.
    const std::optional<std::string> folder = arguments.TakeWord();
    arguments.RejectRest();
    if (!folder) throw UsageError("tour needs a folder for its pictures");
    // An unknown stop is refused before the folder is created, instead of ending in an empty tour.
    if (only && std::ranges::count(kStops, std::string_view(*only), &Stop::name) == 0) {
        throw UsageError("the tour has no stop \"" + *only + "\"");
    }

    TourAlbum album{*folder};
    std::filesystem::create_directories(album.folder);
    for (const Stop& stop : kStops) {
        if (only && stop.name != *only) continue;
        // The Tour is built and destroyed inside the guarded call, so each stop starts from a
        // fresh game and only the album and the log carry over.
        log.Guard([&] {
            Tour tour(log, album, size, language);
            stop.visit(tour);
        });
    }
    for (const std::string& text : album.overflowingTexts) log.Info("Does not fit: " + text);
    const std::vector<std::string> untranslated(album.missingTranslations.begin(),
                                                album.missingTranslations.end());
    // One overflowing text, missing character or missing translation is enough to fail the report.
    return Report()
        .Add("pictures", album.pictures)
        .Add("overflowingTexts", Count(album.overflowingTexts))
        .Add("missingGlyphs", album.missingGlyphs)
        .Add("missingTranslations", untranslated)
        .Add("errors", log.ErrorCount())
        .FailIf(!album.overflowingTexts.empty() || !album.missingGlyphs.empty() ||
                !untranslated.empty());
}

}  // namespace tarnwick
