/*
 * Starts the game, makes it ask for its content, and reports what turned out to be lacking or
 * unused. The services do the noting: a check first provokes the requests, then reads the list of
 * misses. The lists are then put into one report, which fails if any of them has an entry.
 */
#include "campaign/puzzles/puzzle.h"
#include "campaign/quests/encounter.h"
#include "engine/cards/hero.h"
#include "platform/audio/audio.h"
#include "rig/commands.h"
#include "rig/content_checks.h"
#include "rig/driver.h"

namespace tarnwick {
namespace {

// A hero without a picture shows the player's portrait.
void AskForPictures(const std::vector<Card*>& cards, Pictures& pictures) {
    // The pictures themselves are not used; asking is what lets the service tell which are
    // missing, so this must run before its list is read. A card without a sprite goes by its ID:
    // "Wolf" asks for "cards/Wolf".
    for (const Card* card : cards) {
        if (card->sprite.empty() && Is<Hero>(card)) continue;
        pictures.Get(card->sprite.empty() ? "cards/" + card->uniqueID : card->sprite);
    }
}

}  // namespace

Report RunCheck(Arguments& arguments, Log& log) {
    GameSettings settings;
    if (const auto folder = arguments.TakeOption("--content")) settings.contentFolder = *folder;
    arguments.RejectRest();

    Driver driver(log, settings);
    driver.StartUp();

    const std::vector<Card*> cards = driver.Service<Catalog>().All<Card>();
    AskForPictures(cards, driver.Service<Pictures>());
    const std::vector<std::string> missingPictures = driver.Service<Pictures>().Missing();
    // The screens name every clip that the game plays.
    const std::vector<std::string> missingSounds = driver.Service<Audio>().Library().Missing();
    const std::vector<std::string> missingTranslations = MissingTranslations(driver);
    const std::vector<std::string> unreachableCards = UnreachableCards(driver);
    // Built after the checks have run, so that errors logged during them are in the count.
    return Report()
        .Add("errors", log.ErrorCount())
        .Add("cards", Count(cards))
        .Add("puzzles", Count(driver.Service<Catalog>().All<Puzzle>()))
        .Add("encounters", Count(driver.Service<Catalog>().All<Encounter>()))
        .Add("unusedClasses", driver.game.UnusedClasses())
        .Add("unreachableCards", unreachableCards)
        .Add("missingPictures", missingPictures)
        .Add("missingSounds", missingSounds)
        .Add("missingTranslations", missingTranslations)
        .FailIf(!missingPictures.empty() || !missingSounds.empty() ||
                !missingTranslations.empty() || !unreachableCards.empty() ||
                !driver.game.UnusedClasses().empty());
}

}  // namespace tarnwick
