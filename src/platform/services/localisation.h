#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/named_enum.h"
#include "platform/content/content_files.h"

namespace tarnwick {

/// The order is stored in the preference "language".
TARNWICK_ENUM(SupportedLanguages, English, Chinese, TraditionalChinese)

/// The current language and its texts. A language's table is every file in
/// `translations/<Language>/` of the content and of the built assets, each a map from key to
/// text. The asset builder makes Traditional Chinese from the Simplified.
class Localisation {
public:
    /// Starts in English.
    Localisation(ContentFiles& content, std::filesystem::path assetFolder);

    /// Reads the table when the language is first chosen. A fault in it throws a `ContentError`
    /// and leaves the language as it was.
    void SetLanguage(SupportedLanguages language);
    SupportedLanguages Language() const { return _language; }
    /// Rises with each change of language, so that a text on screen can tell that it is stale.
    int Revision() const { return _revision; }

    /// The table's entry as it was written, if there is one. A key of the Gauntlet ("RL" and a
    /// card's key) that the table lacks reads the card's own entry.
    std::optional<std::string_view> Translate(std::string_view key) const;

    /// The keys looked up in the current language, when it is not English, that its table lacks,
    /// and whose English the player saw instead. An entry that is empty, or the key again, is a
    /// choice and no miss.
    const std::set<std::string, std::less<>>& Misses() const { return _misses[_language]; }

    /// Enters a text of the content itself into the English table, where no file has the key.
    void AddEnglishText(std::string key, std::string text);

    /// The text to show: the translation, with each `\n` in it turned into a line break. Where that
    /// is missing, empty or the key over again, it is `defaultText`, and without one the key.
    std::string Lookup(std::string_view key,
                       std::optional<std::string_view> defaultText = std::nullopt) const;

private:
    using Table = std::map<std::string_view, const Node*>;

    void LoadTable(SupportedLanguages language);
    /// The entry itself, empty or not; for a Gauntlet key, the card's if it has none of its own.
    const Node* Entry(std::string_view key) const;

    ContentFiles& _content;
    std::filesystem::path _assetFolder;
    /// The built files, which the tables point into.
    std::list<Node> _builtFiles;
    std::map<SupportedLanguages, Table> _tables;
    std::map<std::string, std::string, std::less<>> _englishTexts;
    mutable std::map<SupportedLanguages, std::set<std::string, std::less<>>> _misses;
    SupportedLanguages _language = SupportedLanguages::English;
    int _revision = 0;
};

/// For a text built in code: tells whether the language has changed since the text was made.
class LanguageWatch {
public:
    /// Notes the language in which the text is being made.
    void Note(const Localisation& localisation) { _revision = localisation.Revision(); }
    /// True once after each change.
    bool HasChanged(const Localisation& localisation) {
        return std::exchange(_revision, localisation.Revision()) != localisation.Revision();
    }

private:
    int _revision = 0;
};

}  // namespace tarnwick
