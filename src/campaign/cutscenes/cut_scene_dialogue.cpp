/*
 * Reads authored cut-scenes and completes them, so that the player of a cut-scene finds at least
 * one step and a backdrop on each. The steps are read first and their backdrops filled in
 * afterwards. Entries of their own and those written inline become the same kind of entity.
 */
#include "campaign/cutscenes/cut_scene_dialogue.h"

#include "engine/cards/card.h"
#include "meta/shared/authored_entries.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

constexpr std::string_view kPlayer = "player";

}  // namespace

void CutSceneStep::Describe(Fields& fields) {
    fields.Required("text", text);
    fields("backdrop", backdrop);
    fields("shows", shows);
    fields("clip", clip);
    if (const Node* who = fields.Raw("speaker")) {
        // This one word stands for the hero; anything else must name a card.
        playerSpeaks = who->Text() == kPlayer;
        if (!playerSpeaks) speaker = &fields.GetCatalog().Resolve<Card>(*who);
    }
}

void CutSceneDialogue::Describe(Fields& fields) {
    const Picture* backdrop = nullptr;
    fields.Required("backdrop", backdrop);
    fields.Required("steps", steps);
    if (steps.empty()) fields.Entry().At("steps").Fail("needs at least one step");

    // A backdrop stays until a step names another.
    for (CutSceneStep& step : steps) {
        // With A for the whole cut-scene and steps naming nothing, B and nothing, the steps get A,
        // B and B.
        if (step.backdrop) backdrop = step.backdrop;
        step.backdrop = backdrop;
    }
}

void AddCutScenes(Scene& scene, Catalog& catalog, ContentFiles& files) {
    AddAuthoredEntries<CutSceneDialogue>(scene, catalog, files.EntriesIn("cutscenes"), "id");
    catalog.AllowInline<CutSceneDialogue>([&scene, &catalog](const Node& entry) -> Entity& {
        auto& cutScene = scene.Create<CutSceneDialogue>();
        ReadValue(entry, catalog, cutScene);
        return cutScene;
    });
}

}  // namespace tarnwick
