/*
 * Each language gets a table of pointers to its entries, read once and then kept, and lookups go
 * to the table of the current language. Lookups in English also fall back on the texts that
 * AddEnglishText enters. Lookup picks the text to show and notes which keys the table of another
 * language lacks.
 */
#include "platform/services/localisation.h"

#include <algorithm>
#include <cctype>

#include "platform/base/text.h"

namespace tarnwick {
namespace {

constexpr std::string_view kGauntletPrefix = "RL";

/// Numbers and signs read the same in every language.
bool HasLetters(std::string_view text) {
    // Bytes with the high bit set belong to UTF-8 characters outside ASCII and count as letters,
    // so a Chinese text has letters and "+5%" has none.
    return std::ranges::any_of(text, [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0;
    });
}

}  // namespace

Localisation::Localisation(ContentFiles& content, std::filesystem::path assetFolder)
    : _content(content), _assetFolder(std::move(assetFolder)) {
    LoadTable(_language);
}

void Localisation::SetLanguage(SupportedLanguages language) {
    if (language == _language) return;
    // A table that fails to load throws here, before the language and the revision change.
    if (!_tables.contains(language)) LoadTable(language);
    _language = language;
    ++_revision;
}

void Localisation::LoadTable(SupportedLanguages language) {
    const std::string folder = "translations/" + NameOf(language);
    std::vector<const Node*> files = _content.FilesIn(folder);
    for (const std::filesystem::path& built : YamlFilesIn(_assetFolder / folder)) {
        // A list never moves its elements, so the pointers in earlier tables stay valid as files
        // are added.
        files.push_back(&_builtFiles.emplace_back(Node::ReadFile(built)));
    }
    Table table;
    for (const Node* file : files) {
        for (const Node& entry : file->Members()) {
            if (!entry.IsText() && !entry.IsEmpty()) entry.Fail("must be a text");
            const auto [first, isNew] = table.emplace(entry.Key(), &entry);
            if (!isNew) entry.Fail("is already translated at " + first->second->Place());
        }
    }
    _tables.emplace(language, std::move(table));
}

const Node* Localisation::Entry(std::string_view key) const {
    const Table& table = _tables.at(_language);
    if (const auto found = table.find(key); found != table.end()) return found->second;
    // With no entry for "RLStrike", "Strike" is looked up next.
    if (key.starts_with(kGauntletPrefix)) return Entry(key.substr(kGauntletPrefix.size()));
    return nullptr;
}

std::optional<std::string_view> Localisation::Translate(std::string_view key) const {
    if (const Node* entry = Entry(key)) {
        // An empty entry ends the search, so the texts from AddEnglishText are not tried.
        if (entry->IsEmpty()) return std::nullopt;
        return entry->Text();
    }
    if (_language != SupportedLanguages::English) return std::nullopt;
    const std::string_view card =
        key.starts_with(kGauntletPrefix) ? key.substr(kGauntletPrefix.size()) : key;
    if (const auto found = _englishTexts.find(card); found != _englishTexts.end()) {
        return found->second;
    }
    return std::nullopt;
}

void Localisation::AddEnglishText(std::string key, std::string text) {
    // The first text entered for a key stays, and later ones are ignored.
    _englishTexts.emplace(std::move(key), std::move(text));
}

std::string Localisation::Lookup(std::string_view key,
                                 std::optional<std::string_view> defaultText) const {
    const std::string_view translation = Translate(key).value_or("");
    if (translation.empty() || translation == key) {
        const std::string_view shown = defaultText.value_or(key);
        if (_language != SupportedLanguages::English && !Entry(key) && HasLetters(shown)) {
            _misses[_language].emplace(key);
        }
        return std::string(shown);
    }
    return ReplaceAll(std::string(translation), "\\n", "\n");
}

}  // namespace tarnwick
