#include "platform/services/localisation.h"

#include "platform/base/text.h"

namespace tarnwick {
namespace {

constexpr std::string_view kGauntletPrefix = "RL";

}  // namespace

Localisation::Localisation(ContentFiles& content, std::filesystem::path assetFolder)
    : _content(content), _assetFolder(std::move(assetFolder)) {
    LoadTable(_language);
}

void Localisation::SetLanguage(SupportedLanguages language) {
    if (language == _language) return;
    if (!_tables.contains(language)) LoadTable(language);
    _language = language;
    ++_revision;
}

void Localisation::LoadTable(SupportedLanguages language) {
    const std::string folder = "translations/" + NameOf(language);
    std::vector<const Node*> files = _content.FilesIn(folder);
    for (const std::filesystem::path& built : YamlFilesIn(_assetFolder / folder)) {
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

std::optional<std::string_view> Localisation::Translate(std::string_view key) const {
    const Table& table = _tables.at(_language);
    if (const auto found = table.find(key); found != table.end()) {
        if (found->second->IsEmpty()) return std::nullopt;
        return found->second->Text();
    }
    if (_language == SupportedLanguages::English) {
        if (const auto found = _englishTexts.find(key); found != _englishTexts.end()) {
            return found->second;
        }
    }
    if (key.starts_with(kGauntletPrefix)) return Translate(key.substr(kGauntletPrefix.size()));
    return std::nullopt;
}

void Localisation::AddEnglishText(std::string key, std::string text) {
    _englishTexts.emplace(std::move(key), std::move(text));
}

std::string Localisation::Lookup(std::string_view key,
                                 std::optional<std::string_view> defaultText) const {
    const std::string_view translation = Translate(key).value_or("");
    if (translation.empty() || translation == key) return std::string(defaultText.value_or(key));
    return ReplaceAll(std::string(translation), "\\n", "\n");
}

}  // namespace tarnwick
