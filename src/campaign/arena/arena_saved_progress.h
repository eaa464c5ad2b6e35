#pragma once

#include <string>
#include <vector>

#include "meta/saving/saved_record.h"

namespace tarnwick {

/// The Arena's run as it is stored. Cards go by their `uniqueID`.
struct ArenaSavedProgress : EncipheredRecord<ArenaSavedProgress> {
    static constexpr std::string_view kKey = "arenaSave";

    int heroSpriteInt = 0;
    int losses = 0;
    int wins = 0;
    float balancer = 0;
    std::vector<std::string> cardsInDeck;
    std::vector<std::string> skillsEquipped;
    std::vector<std::string> cardChoices;

    void Describe(RecordFields& fields);
};

}  // namespace tarnwick
