#include "meta/start/bootup.h"

#include "platform/graphics/image.h"
#include "platform/screens/scene_loader.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kLoadReadyPercentage = 0.9F;

}  // namespace

void Bootup::Describe(Fields& fields) {
    fields("sceneToLoad", sceneToLoad);
    fields.Required("loadingProgbar", loadingProgbar);
}

// The content is read during the wait, so the bar shows whichever of the two is further behind.
void Bootup::OnUpdate(float seconds) {
    auto& loader = GetScene().Service<SceneLoader>();
    _waited += seconds;
    const bool ready = _waited >= kWaitSeconds && loader.Progress() >= kLoadReadyPercentage;
    loadingProgbar->fillAmount = ready ? 1 : std::min(_waited / kWaitSeconds, loader.Progress());
    if (ready) loader.LoadScene(sceneToLoad);
}

}  // namespace tarnwick
