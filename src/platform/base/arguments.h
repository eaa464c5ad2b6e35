#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// A command line that the program cannot make sense of.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command line. Each question takes its words away, so that what is left over in
/// the end can be refused.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    bool TakeFlag(std::string_view name);
    /// The word after `name`.
    std::optional<std::string> TakeOption(std::string_view name);
    int TakeNumber(std::string_view name, int fallback);
    /// The next word that is no option. Take the options first.
    std::optional<std::string> TakeWord();

    void RejectRest() const;

private:
    std::vector<std::string> _words;
};

}  // namespace tarnwick
