/*
 * Has the store keep a damaged record aside and words the log line for it, and fetches the text
 * from which a record is read.
 */
#include "meta/saving/record_store.h"

#include <fmt/core.h>

namespace tarnwick {

std::string KeepAside(Preferences& preferences, std::string_view key, std::string_view problem) {
    const std::string keptAs = preferences.KeepAside(key);
    return fmt::format("The record \"{}\" is damaged ({}) and is kept as \"{}\"", key, problem,
                       keptAs);
}

std::string StoredText(const Preferences& preferences, std::string_view key) {
    // `LoadRecord` calls this inside its try block, so a number is kept aside like other damage.
    if (preferences.HasNumber(key)) throw DamagedRecord("it is not a text");
    return preferences.GetString(key);
}

}  // namespace tarnwick
