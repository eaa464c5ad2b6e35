#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;
struct AudioClip;
struct Picture;

/// One picture of a cut-scene, and the line that goes with it.
struct CutSceneStep {
    /// In English; a translation takes its place.
    std::string text;
    const Picture* backdrop = nullptr;
    /// With neither a card nor the player speaking, the narrator does.
    Card* speaker = nullptr;
    bool playerSpeaks = false;
    /// A card whose picture stands in the middle: the thing or the person spoken of.
    Card* shows = nullptr;
    /// A short cue that plays while the step is shown.
    const AudioClip* clip = nullptr;

    void Describe(Fields& fields);
};

/// An authored cut-scene.
class CutSceneDialogue : public Entity {
public:
    static constexpr std::string_view kContentKind = "cut-scene";

    /// At least one, each with its backdrop.
    std::vector<CutSceneStep> steps;

    void Describe(Fields& fields);
};

/// Adds the entries of the folder "cutscenes", and lets other content write a cut-scene out in
/// full where it would name one.
void AddCutScenes(Scene& scene, Catalog& catalog, ContentFiles& files);

}  // namespace tarnwick
