#pragma once

#include <string_view>

#include "gauntlet/events/event_steps.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class ContentFiles;
struct Picture;

/// An authored meeting on the Gauntlet's road: a picture, a tale, and steps of options.
class RogueLikeEvent : public Entity {
public:
    static constexpr std::string_view kContentKind = "event";

    std::string uniqueID;
    /// The English texts, which are their own keys in a translation.
    std::string eventName;
    std::string introString;
    const Picture* introSprite = nullptr;
    const Picture* backdrop = nullptr;
    std::vector<std::unique_ptr<RogueLikeEventStep>> steps;

    void Describe(Fields& fields);
};

/// Adds the entries of the folder "events".
void AddRogueLikeEvents(Scene& scene, Catalog& catalog, ContentFiles& files);

}  // namespace tarnwick
