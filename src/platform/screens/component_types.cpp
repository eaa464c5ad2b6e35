/*
 * Fills the table that pairs each name a screen may write with a function that adds a component of
 * that class to an object. `Screens` looks the names up while it is being constructed, so the
 * table must be filled before then.
 */
#include "platform/screens/component_types.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/graphics/line.h"
#include "platform/graphics/particles.h"
#include "platform/paths/path_agent.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/layouts.h"
#include "platform/widgets/pan_view.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"

namespace tarnwick {

// Call this once for a table, as a repeated name makes `Add` throw. A name must start with a
// capital letter, since `Screens` takes other members for children or properties.
void AddPlatformComponents(ComponentTypes& types) {
    types.Add<Animation>("Animation");
    types.Add<AudioSource>("AudioSource");
    types.Add<Blocker>("Blocker");
    types.Add<Button>("Button");
    types.Add<Camera>("Camera");
    types.Add<ColumnLayout>("ColumnLayout");
    types.Add<Dropdown>("Dropdown");
    types.Add<GridLayout>("GridLayout");
    types.Add<Image>("Image");
    types.Add<Label>("Label");
    types.Add<Lifetime>("Lifetime");
    types.Add<Line>("Line");
    types.Add<PanView>("PanView");
    types.Add<Particles>("Particles");
    types.Add<PathAgent>("PathAgent");
    types.Add<ProgressBar>("ProgressBar");
    types.Add<RowLayout>("RowLayout");
    types.Add<ScrollView>("ScrollView");
    types.Add<Slider>("Slider");
    types.Add<TextField>("TextField");
}

}  // namespace tarnwick
