#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tarnwick {

class Image;

/// The start-up scene: a bar fills while the content is read, and then the main scene takes over.
class Bootup : public Component {
public:
    std::string sceneToLoad = "Main Game Scene";
    Handle<Image> loadingProgbar;

    void Describe(Fields& fields) override;

private:
    void OnUpdate(float seconds) override;

    float _waited = 0;
};

}  // namespace tarnwick
