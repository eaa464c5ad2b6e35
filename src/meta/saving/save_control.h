#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/base_game_system.h"
#include "meta/saving/slot_records.h"

namespace tarnwick {

struct CutSceneShownEvent;

/// The campaign's save slots. It keeps the loaded one in memory, and writes it whole whenever any
/// part of it is saved.
class SaveControl : public BaseGameSystem {
public:
    static constexpr int kSlotCount = 8;

    /// Absent until a slot is loaded.
    std::optional<SaveProgress> saveProgress;
    /// The loaded slot's campaign and tutorial records. Change them in place, then `SaveGame`.
    SavedProgress savedProgress;
    TutorialProgress tutorialProgress;
    /// The slot last loaded, also in an earlier run. Before a load it may be any number.
    int currentSlotNum = 0;

    /// A damaged slot is kept aside with a notice, and loads as an empty one.
    void LoadSlot(int slotToLoad);
    /// Does nothing while no slot is loaded.
    void SaveGame();
    void DeleteSlot(int slotToDelete);

    /// The hero's name for each slot. A slot without a name counts as empty.
    std::vector<std::string> GetSlotNames() const;
    bool AllSlotsEmpty() const;

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsSlotLoaded() const;
    void CheckNestedRecords(const SaveProgress& slot) const;
    void OnCutsceneShown(const CutSceneShownEvent& event);
};

}  // namespace tarnwick
