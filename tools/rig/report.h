#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// What a command found: the JSON object of its last line, and whether it counts as a fault.
class Report {
public:
    Report& Add(std::string_view key, int value);
    Report& Add(std::string_view key, double value);
    Report& Add(std::string_view key, bool value);
    Report& Add(std::string_view key, const std::string& value);
    Report& Add(std::string_view key, const std::vector<std::string>& values);

    /// Makes the command exit with a failure when `faulty` holds.
    Report& FailIf(bool faulty);
    bool Failed() const { return _failed; }

    std::string ToJson() const;

private:
    Report& AddJson(std::string_view key, std::string_view json);

    std::vector<std::string> _members;
    bool _failed = false;
};

}  // namespace tarnwick
