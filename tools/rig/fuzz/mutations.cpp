/*
 * Makes small random changes to a text at three levels: its raw bytes, its parsed JSON tree, or
 * its lines and words. Each function draws both the spot and the kind of change from the caller's
 * generator. Integer ranges leave out their upper bound, so a container's size can serve as the
 * limit for an index into it. A change can come to nothing, as when a line is swapped with itself.
 */
#include "rig/fuzz/mutations.h"

#include <limits>
#include <sstream>
#include <vector>

namespace tarnwick {
namespace {

/// Values that loaders tend to trip over.
const std::vector<std::string> kOddWords = {
    "",     "-1",   "0",       "2147483647", "-2147483648", "99999999999", "1e39", "0.5",
    "NaN",  "null", "~",       "[]",         "{}",          "[[[[",        "\"",   "'",
    "true", "é字",  "\\u0000", "&anchor",    "*alias",      "- -",         ":"};

const std::vector<Json> kOddValues = {
    Json{nullptr},
    Json{true},
    Json{-1},
    Json{0},
    Json{1000000},
    Json{std::numeric_limits<int>::min()},
    Json{0.5F},
    Json{std::string()},
    Json{std::string("\xff\xfe")},
    Json{std::string(5000, 'x')},
    Json{Json::List{}},
    Json{Json::Object{}},
};

int Size(const auto& items) {
    return static_cast<int>(items.size());
}

/// Every value inside `json`, itself included, for picking one at random.
void Gather(Json& json, std::vector<Json*>& values) {
    // These pointers lead into the tree itself and may dangle once a list or object in it changes,
    // so they serve for one change and are then gathered again.
    values.push_back(&json);
    if (auto* list = std::get_if<Json::List>(&json.value)) {
        for (Json& item : *list) Gather(item, values);
    } else if (auto* object = std::get_if<Json::Object>(&json.value)) {
        for (auto& [name, member] : *object) Gather(member, values);
    }
}

/// The words between spaces and punctuation of a YAML text.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added newline ends a word that runs up to the end of the text, which would otherwise be
    // lost.
    for (const char c : text + '\n') {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    return words;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

void ReplaceAWord(std::string& line, const std::string& replacement, Random& chance) {
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) return;
    const std::string& word = chance.Pick(words);
    // Finds the first occurrence, even inside a longer word: with "card" picked from "cards:
    // card", it is "cards" that changes.
    line.replace(line.find(word), word.size(), replacement);
}

}  // namespace

std::string MutateBytes(std::string text, Random& chance) {
    const int changes = chance.Range(1, 5);
    // An erasure or a cut at 0 can use up the text, after which there is no position left to draw.
    for (int i = 0; i < changes && !text.empty(); ++i) {
        const int at = chance.Range(0, Size(text));
        switch (chance.Range(0, 5)) {
            case 0: text[at] = static_cast<char>(text[at] ^ (1 << chance.Range(0, 8))); break;
            // The count is clamped to what is left: at 3 in a text of 5 bytes, a count of 16 drops
            // two.
            case 1: text.erase(at, chance.Range(1, 16)); break;
            case 2:
                text.insert(at, text.substr(chance.Range(0, Size(text)), chance.Range(1, 64)));
                break;
            case 3: text.insert(at, 1, static_cast<char>(chance.Range(0, 256))); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

void MutateJson(Json& json, Random& chance) {
    std::vector<Json*> values;
    Gather(json, values);
    Json& value = *chance.Pick(values);
    auto* list = std::get_if<Json::List>(&value.value);
    auto* object = std::get_if<Json::Object>(&value.value);
    const int way = chance.Range(0, 4);
    if (way == 0 && list && !list->empty()) {
        list->push_back(chance.Pick(*list));
    } else if (way == 1 && object && !object->empty()) {
        object->erase(object->begin() + chance.Range(0, Size(*object)));
    } else if (way == 2 && object && !object->empty()) {
        // Objects are kept as a sequence of members, so this yields the same name twice.
        object->push_back(chance.Pick(*object));
    } else if (way == 3 && list && !list->empty()) {
        list->resize(chance.Range(0, Size(*list)));
    } else {
        // Also the way out when the drawn change does not fit: a number, or an empty list or
        // object, ends up here whichever way was drawn.
        value = chance.Pick(kOddValues);
    }
}

std::string MutateLines(const std::string& text, Random& chance) {
    std::vector<std::string> lines = LinesOf(text);
    if (lines.empty()) return chance.Pick(kOddWords);
    const std::vector<std::string> words = WordsOf(text);
    std::string& line = lines[chance.Range(0, Size(lines))];
    switch (chance.Range(0, 7)) {
        case 0: line.clear(); break;
        // The copy goes to the end of the file. The push may move the lines and leave `line`
        // dangling, so it must not be used after the switch.
        case 1: lines.push_back(line); break;
        case 2: std::swap(line, lines[chance.Range(0, Size(lines))]); break;
        case 3: line.insert(0, chance.Range(1, 4), ' '); break;
        // A line without anything but spaces gives npos here, which erases the whole of it.
        case 4: line.erase(0, line.find_first_not_of(' ')); break;
        case 5: ReplaceAWord(line, chance.Pick(words), chance); break;
        default: ReplaceAWord(line, chance.Pick(kOddWords), chance); break;
    }
    std::string mutated;
    // Each line gets a newline, so a text that lacked a final one gains it.
    for (const std::string& each : lines) mutated += each + '\n';
    return mutated;
}

}  // namespace tarnwick
