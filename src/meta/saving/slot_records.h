#pragma once

#include <string>
#include <vector>

#include "engine/core/enums.h"
#include "meta/saving/saved_record.h"

// What a save slot stores: one enciphered record, with three plain ones inside it.

namespace tarnwick {

/// The campaign hero. Its card lists hold one identifier for each copy.
struct HeroSavedProgress : PlainRecord<HeroSavedProgress> {
    /// The highest level of a class, and of all a hero's classes together.
    static constexpr int kMaxLevel = 8;

    /// By `HeroClass`; 0 for a class not taken. Stored as "warriorLevel", "mageLevel" and so on.
    std::vector<int> classLevels = std::vector<int>(EnumNames<HeroClass>().size());
    /// All the experience ever earned; it is never spent.
    int xp = 0;
    int gold = 0;
    std::vector<std::string> cardIDsOwned;
    std::vector<std::string> cardIDsInDeck;
    std::vector<std::string> cardIDsEquippedSkills;
    int avatarImageInt = 0;
    std::string heroName;
    int balancingPercentage = 0;
    bool hardMode = false;
    std::vector<std::string> deck1Strings;
    std::vector<std::string> deck2Strings;
    std::vector<std::string> deck3Strings;

    int TotalLevel() const;
    void Describe(RecordFields& fields);
};

/// How far the campaign has come.
struct SavedProgress : PlainRecord<SavedProgress> {
    std::vector<std::string> questStringsAvailable;
    std::vector<std::string> battleStringsCompleted;
    /// The name of the place where the hero stands.
    std::string currentLocationString;

    void Describe(RecordFields& fields);
};

struct TutorialProgress : PlainRecord<TutorialProgress> {
    /// The names of the steps that are done, in the order in which they were.
    std::vector<std::string> tutorialMessageIDsShown;

    void Describe(RecordFields& fields);
};

struct SaveProgress : EncipheredRecord<SaveProgress> {
    // The texts of the three records above; empty in a new slot.
    std::string heroSavedProgress;
    std::string questSavedProgress;
    std::string tutorialSavedProgress;
    /// For each purchase, the shop's identifier followed directly by the card's.
    std::vector<std::string> cardsPurchased;

    void Describe(RecordFields& fields);
};

}  // namespace tarnwick
