/*
 * Collects named values as ready-made JSON members, in the order they are added, and joins them
 * into one object. Each Add turns its value into JSON text and returns the report, so that calls
 * can be chained.
 */
#include "rig/report.h"

#include <fmt/core.h>

#include "platform/base/text.h"

namespace tarnwick {
namespace {

std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        const bool plain =
            static_cast<unsigned char>(letter) >= ' ' && letter != '"' && letter != '\\';
        json += plain ? std::string(1, letter) : fmt::format("\\u{:04x}", int{letter});
    }
    return json + "\"";
}

}  // namespace

Report& Report::Add(std::string_view key, int value) {
    return AddJson(key, std::to_string(value));
}

Report& Report::Add(std::string_view key, double value) {
    return AddJson(key, fmt::format("{:.3f}", value));
}

Report& Report::Add(std::string_view key, bool value) {
    return AddJson(key, value ? "true" : "false");
}

Report& Report::Add(std::string_view key, const std::string& value) {
    return AddJson(key, Quoted(value));
}

Report& Report::Add(std::string_view key, const std::vector<std::string>& values) {
    std::vector<std::string> items;
    for (const std::string& value : values) items.push_back(Quoted(value));
    return AddJson(key, "[" + Join(items, ", ") + "]");
}

Report& Report::FailIf(bool faulty) {
    // Once set, the failure stays, whatever later calls pass.
    _failed = _failed || faulty;
    return *this;
}

std::string Report::ToJson() const {
    return "{" + Join(_members, ", ") + "}";
}

// Only the key is quoted here, so `json` must already be valid JSON.
Report& Report::AddJson(std::string_view key, std::string_view json) {
    _members.push_back(fmt::format("{}: {}", Quoted(key), json));
    return *this;
}

}  // namespace tarnwick
