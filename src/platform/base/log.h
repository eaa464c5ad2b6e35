#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace tarnwick {

/// The game's log. It counts its errors, because the test rig fails a run that wrote any.
class Log {
public:
    enum class Level { Debug, Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Writes information and errors to the standard error stream, and drops debug lines.
    static void ToConsole(Level level, std::string_view line);

    explicit Log(Sink sink = ToConsole) : _sink(std::move(sink)) {}

    void Debug(std::string_view line) { _sink(Level::Debug, line); }
    void Info(std::string_view line) { _sink(Level::Info, line); }
    void Error(std::string_view line);
    int ErrorCount() const { return _errorCount; }

    /// Runs `step`. A failure becomes an error line and a false result, so that play goes on.
    template <class Step>
    bool Guard(Step&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& failure) {
            Error(failure.what());
            return false;
        }
    }

private:
    Sink _sink;
    int _errorCount = 0;
};

}  // namespace tarnwick
