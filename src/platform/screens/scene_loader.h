#pragma once

#include <string>

namespace tarnwick {

/// Changes scenes and ends the game. Each request is carried out at the end of the frame.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    /// How much of the content has been read, from 0 to 1. Reading goes on from frame to frame.
    virtual float Progress() const = 0;
    /// Drops every object and delayed call, and builds the scene of that name from the content.
    virtual void LoadScene(const std::string& name) = 0;
    virtual void ReloadScene() = 0;
    virtual void Quit() = 0;
};

}  // namespace tarnwick
