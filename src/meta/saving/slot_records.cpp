/*
 * Names the stored members of a slot's records, once for both reading and writing, and sets the
 * limits that apply on reading. `SaveProgress` holds the other three records as plain texts, so
 * describing it does not look inside them.
 */
#include "meta/saving/slot_records.h"

#include <array>
#include <numeric>

namespace tarnwick {
namespace {

// In the order of `HeroClass`, because `Describe` uses one index for both: "mageLevel" stores
// `classLevels[1]`. A further class needs a name here, or `at` throws.
constexpr std::array kClassLevelMembers = {"warriorLevel", "mageLevel",        "priestLevel",
                                           "rogueLevel",   "necromancerLevel", "monkLevel",
                                           "ninjaLevel"};

}  // namespace

int HeroSavedProgress::TotalLevel() const {
    return std::accumulate(classLevels.begin(), classLevels.end(), 0);
}

void HeroSavedProgress::Describe(RecordFields& fields) {
    for (int i = 0; i < Count(classLevels); ++i) {
        fields(kClassLevelMembers.at(i), classLevels[i]);
        // Checked one by one, because the total alone would let levels of -3 and 11 pass as 8.
        fields.Expect(classLevels[i] >= 0 && classLevels[i] <= kMaxLevel,
                      "a class level is out of range");
    }
    fields("xp", xp);
    fields("gold", gold);
    fields("cardIDsOwned", cardIDsOwned);
    fields("cardIDsInDeck", cardIDsInDeck);
    fields("cardIDsEquippedSkills", cardIDsEquippedSkills);
    fields("avatarImageInt", avatarImageInt);
    fields("heroName", heroName);
    fields("balancingPercentage", balancingPercentage);
    fields("hardMode", hardMode);
    fields("deck1Strings", deck1Strings);
    fields("deck2Strings", deck2Strings);
    fields("deck3Strings", deck3Strings);
    // Levels of 5 and 4 each pass the check in the loop, but their total of 9 is refused here.
    fields.Expect(TotalLevel() <= kMaxLevel, "the hero has too many levels");
    fields.Expect(xp >= 0, "xp is negative");
    // The lower bound is exclusive: -99 passes and -100 does not.
    fields.Expect(balancingPercentage > -100 && balancingPercentage <= 100,
                  "balancingPercentage is out of range");
}

void SavedProgress::Describe(RecordFields& fields) {
    fields("questStringsAvailable", questStringsAvailable);
    fields("battleStringsCompleted", battleStringsCompleted);
    fields("currentLocationString", currentLocationString);
}

void TutorialProgress::Describe(RecordFields& fields) {
    fields("tutorialMessageIDsShown", tutorialMessageIDsShown);
}

void SaveProgress::Describe(RecordFields& fields) {
    fields("heroSavedProgress", heroSavedProgress);
    fields("questSavedProgress", questSavedProgress);
    fields("tutorialSavedProgress", tutorialSavedProgress);
    fields("cardsPurchased", cardsPurchased);
}

}  // namespace tarnwick
