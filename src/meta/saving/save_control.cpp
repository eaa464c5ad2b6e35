/*
 * Moves a campaign slot between the preferences store and memory. Loading deciphers the slot's
 * record, checks the three records nested in it as texts, unpacks two of them here and then has
 * the hero and quest menus load theirs. Saving goes the other way: the nested records become texts
 * again, and the whole slot is written under one key. A second key holds the slot's name, which
 * decides whether the slot counts as empty.
 */
#include "meta/saving/save_control.h"

#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_notices.h"

namespace tarnwick {
namespace {

constexpr std::string_view kCurrentSlotKey = "currentSlotNum";

std::string SaveKey(int slot) {
    return "save" + std::to_string(slot);
}

std::string NameKey(int slot) {
    return "name" + std::to_string(slot);
}

// An empty text, as in a new slot, gives a default record. A damaged one still throws.
template <class Record>
Record NestedOrNew(const std::string& text) {
    return Record::CreateFromJSONString(text).value_or(Record{});
}

}  // namespace

void SaveControl::OnCreate() {
    currentSlotNum = GetScene().Service<Preferences>().GetInt(kCurrentSlotKey);
}

void SaveControl::OnStart() {
    Listen<&SaveControl::OnCutsceneShown>();
}

void SaveControl::LoadSlot(int slotToLoad) {
    auto& preferences = GetScene().Service<Preferences>();
    currentSlotNum = slotToLoad;
    preferences.SetInt(kCurrentSlotKey, slotToLoad);

    // The check runs inside `LoadRecord`, so one unreadable nested record condemns the whole slot,
    // which is then kept aside.
    auto loaded = LoadRecord<SaveProgress>(preferences, SaveKey(slotToLoad),
                                           std::bind_front(&SaveControl::CheckNestedRecords, this));
    if (loaded.damage) {
        // Without its name the slot counts as empty again in `GetSlotNames`.
        preferences.DeleteKey(NameKey(slotToLoad));
        ReportDamagedRecord(*this, *loaded.damage);
    }
    saveProgress = std::move(loaded.record).value_or(SaveProgress{});
    savedProgress = NestedOrNew<SavedProgress>(saveProgress->questSavedProgress);
    tutorialProgress = NestedOrNew<TutorialProgress>(saveProgress->tutorialSavedProgress);

    // These come last, when the slot's records in memory have already been replaced.
    MS().heroMenu->LoadHeroProgress();
    MS().campaignMenu->questMenu->LoadQuests();
}

// Reading a damaged record throws, so the slot is turned down before any part of it is in use.
void SaveControl::CheckNestedRecords(const SaveProgress& slot) const {
    MS().heroMenu->CheckRecord(NestedOrNew<HeroSavedProgress>(slot.heroSavedProgress));
    // The results are dropped: these two are parsed only so that damage throws here.
    NestedOrNew<SavedProgress>(slot.questSavedProgress);
    NestedOrNew<TutorialProgress>(slot.tutorialSavedProgress);
}

bool SaveControl::IsSlotLoaded() const {
    // `OnCreate` fills `currentSlotNum` from the store, so only `saveProgress` shows that a load
    // took place.
    return saveProgress && currentSlotNum >= 0;
}

void SaveControl::SaveGame() {
    if (!IsSlotLoaded()) return;
    saveProgress->heroSavedProgress = MS().heroMenu->heroSavedProgress.value().SaveToString();
    // The campaign as it stands, also where it changed without a save of its own.
    savedProgress = MS().campaignMenu->questMenu->progress.ToRecord();
    saveProgress->questSavedProgress = savedProgress.SaveToString();
    saveProgress->tutorialSavedProgress = tutorialProgress.SaveToString();
    StoreRecord(GetScene().Service<Preferences>(), SaveKey(currentSlotNum), *saveProgress);
}

void SaveControl::DeleteSlot(int slotToDelete) {
    auto& preferences = GetScene().Service<Preferences>();
    preferences.DeleteKey(SaveKey(slotToDelete));
    preferences.DeleteKey(NameKey(slotToDelete));
}

std::vector<std::string> SaveControl::GetSlotNames() const {
    std::vector<std::string> names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A slot without a name still adds an empty text, so that a position in the list is the
        // slot's number.
        names.push_back(GetScene().Service<Preferences>().GetString(NameKey(slot)));
    }
    return names;
}

bool SaveControl::AllSlotsEmpty() const {
    return std::ranges::all_of(GetSlotNames(), &std::string::empty);
}

// A new hero's first cut-scene is the introduction, so the slot counts as taken from then on.
void SaveControl::OnCutsceneShown(const CutSceneShownEvent& /*event*/) {
    if (!IsSlotLoaded()) return;
    GetScene().Service<Preferences>().SetString(NameKey(currentSlotNum),
                                                MS().heroMenu->GetHeroName());
}

}  // namespace tarnwick
