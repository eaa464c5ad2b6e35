/*
 * Makes one back end for each of two log file names, and each appends the event names it is sent
 * to its own file in the data folder, which makes the list's order the order of sending.
 */
#include "meta/analytics/analytics_back_end.h"

#include "platform/services/line_file.h"

namespace tarnwick {
namespace {

class FileBackEnd final : public AnalyticsBackEnd {
public:
    explicit FileBackEnd(const std::filesystem::path& file) : _file(file) {}

    void Send(std::string_view eventName) override { _file.Append(eventName); }

private:
    LineFile _file;
};

}  // namespace

AnalyticsBackEnds LocalAnalytics(const std::filesystem::path& dataFolder) {
    AnalyticsBackEnds backEnds;
    for (const char* file : {"analytics-engine.log", "analytics-mobile.log"}) {
        backEnds.push_back(std::make_unique<FileBackEnd>(dataFolder / file));
    }
    return backEnds;
}

}  // namespace tarnwick
