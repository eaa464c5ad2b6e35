#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tarnwick {

/// Takes the names of usage events. It never throws.
class AnalyticsBackEnd {
public:
    virtual ~AnalyticsBackEnd() = default;
    virtual void Send(std::string_view eventName) = 0;
};

/// A service of the scene: every back end gets every event.
using AnalyticsBackEnds = std::vector<std::unique_ptr<AnalyticsBackEnd>>;

/// The game's two back ends. Each adds a line to a small file of its own in the data folder, so
/// nothing leaves the machine.
AnalyticsBackEnds LocalAnalytics(const std::filesystem::path& dataFolder);

}  // namespace tarnwick
