/*
 * Keeps the player's settings and offers the ways out of a battle. A setting travels from the
 * stored preferences into its control when the menu is created, and from the control back to the
 * preferences and on to the sound or language that uses it; later changes by the player take the
 * second half of that path. The game speed is only stored, since MenuSystem::GetGameSpeed reads
 * the slider itself. While the panel is open, RefreshButtons derives the buttons from the state of
 * the battle, the test mode and the loaded hero.
 */
#include "meta/options/options_menu.h"

#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/screens/scene_loader.h"
#include "platform/screens/screen_fields.h"
#include "platform/services/preferences.h"
#include "platform/widgets/button.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/slider.h"
#include "presentation/audio/audio_control.h"

namespace tarnwick {
namespace {

// Saved settings are found by these names. Changing one would orphan the stored value, and
// OnCreate would go back to its default.
constexpr const char* kMasterVolumeKey = "masterVolume";
constexpr const char* kMusicVolumeKey = "musicVolume";
constexpr const char* kGameSpeedKey = "gameSpeed";
constexpr const char* kLanguageKey = "language";

}  // namespace

// Compares the whole key, not a prefix. A new setting needs its key added here as well, or callers
// will not recognise it as one.
bool OptionsMenu::IsSettingKey(std::string_view key) {
    return key == kMasterVolumeKey || key == kMusicVolumeKey || key == kGameSpeedKey ||
           key == kLanguageKey;
}

void OptionsMenu::Describe(Fields& fields) {
    fields.Required("surrenderButton", surrenderButton);
    fields.Required("mainmenuButton", mainmenuButton);
    fields.Required("winBattleTestButton", winBattleTestButton);
    fields.Required("testingPanel", testingPanel);
    fields.Required("ratingButton", ratingButton);
    fields.Required("resetDifficultyButton", resetDifficultyButton);
    fields.Required("masterVolumeSlider", masterVolumeSlider);
    fields.Required("musicVolumeSlider", musicVolumeSlider);
    fields.Required("gameSpeedSlider", gameSpeedSlider);
    fields.Required("languageDropdown", languageDropdown);
}

void OptionsMenu::Offer(Operations& operations) {
    Menu::Offer(operations);
    operations("ShowMenu", &OptionsMenu::ShowMenu);
    operations("ChangedVolume", &OptionsMenu::ChangedVolume);
    operations("GameSpeedChanged", &OptionsMenu::GameSpeedChanged);
    operations("LanguageChanged", &OptionsMenu::LanguageChanged);
    operations("Surrender", [this] { EndBattle(/*won=*/false); });
    operations("WinGame", [this] { EndBattle(/*won=*/true); });
    operations("ResetDifficulty", &OptionsMenu::ResetDifficulty);
    operations("GotoMainMenu", &OptionsMenu::GotoMainMenu);
}

// The values pass through the controls, which keep them in range. They are stored again before any
// other component starts, so that their readers need no defaults.
void OptionsMenu::OnCreate() {
    const auto& preferences = GetScene().Service<Preferences>();
    // The slider's value is read back on the next line instead of using the stored number. If the
    // slider ends at 1, a stored 3 becomes 1, and 1 is what gets saved and played.
    masterVolumeSlider->SetValue(preferences.GetFloat(kMasterVolumeKey, 1));
    SetMasterVolume(masterVolumeSlider->Value());
    musicVolumeSlider->SetValue(preferences.GetFloat(kMusicVolumeKey, 0.5F));
    SetMusicVolume(musicVolumeSlider->Value());
    gameSpeedSlider->SetValue(preferences.GetFloat(kGameSpeedKey, 0.5F));
    SetGameSpeed(gameSpeedSlider->Value());
    languageDropdown->SetValue(preferences.GetInt(kLanguageKey));
    // A language that no longer exists is replaced by the one shown, as the volumes are.
    if (preferences.HasKey(kLanguageKey) &&
        preferences.GetInt(kLanguageKey, -1) != languageDropdown->Value()) {
        // Written only when a stored choice differs from what the dropdown accepted. Without a
        // stored choice nothing is saved, so the language stays unchosen until the player picks
        // one.
        GetScene().Service<Preferences>().SetInt(kLanguageKey, languageDropdown->Value());
    }
    MS().SetLanguage(languageDropdown->Value());
}

void OptionsMenu::SetMasterVolume(float value) {
    GetScene().Service<Preferences>().SetFloat(kMasterVolumeKey, value);
    GetScene().Service<Audio>().SetMasterVolume(value);
}

void OptionsMenu::SetMusicVolume(float value) {
    GetScene().Service<Preferences>().SetFloat(kMusicVolumeKey, value);
    // Sets the menu's and the battle's tracks alike, playing or not, so that a later change of
    // track keeps the chosen volume.
    for (const auto* tracks : {&AudioCon().musicTracks, &AudioCon().musicTracksGameplay}) {
        for (const Handle<AudioSource>& track : *tracks) track->SetVolume(value);
    }
}

void OptionsMenu::SetGameSpeed(float value) {
    GetScene().Service<Preferences>().SetFloat(kGameSpeedKey, value);
}

// Takes both volumes from their sliders, so one operation can serve either. The event goes out
// last, when its listeners can already read the new values.
void OptionsMenu::ChangedVolume() {
    SetMasterVolume(masterVolumeSlider->Value());
    SetMusicVolume(musicVolumeSlider->Value());
    Publish(MusicVolumeChangedEvent{});
}

void OptionsMenu::GameSpeedChanged() {
    SetGameSpeed(gameSpeedSlider->Value());
}

void OptionsMenu::LanguageChanged() {
    GetScene().Service<Preferences>().SetInt(kLanguageKey, languageDropdown->Value());
    MS().SetLanguage(languageDropdown->Value());
}

void OptionsMenu::ShowMenu() {
    Object().SetActive(true);
    Publish(OptionsMenuOpenedEvent{});
    // Decided once at each opening, while the buttons that depend on the battle are refreshed on
    // every update.
    ratingButton->SetActive(!MS().StoreAddress().empty());
    // Called here as well as in OnUpdate, so that the panel does not open with the buttons of an
    // earlier state.
    RefreshButtons();
}

// The battle goes on behind the panel, and may end while it is open.
void OptionsMenu::OnUpdate(float /*seconds*/) {
    RefreshButtons();
}

// Works everything out afresh from the present state and keeps nothing between calls, so it may
// run at any time and as often as needed.
void OptionsMenu::RefreshButtons() {
    const GameState state = GC().GetGameState();
    surrenderButton->Object().SetActive(state != GameState::Menu);
    winBattleTestButton->Object().SetActive(GC().testMode && state == GameState::Playing);
    testingPanel->SetActive(GC().testMode);
    resetDifficultyButton->SetActive(state == GameState::Menu && MS().heroMenu->heroSavedProgress);
    // At 0 there is nothing to reset. After ResetDifficulty the button is therefore greyed out at
    // the next refresh.
    resetDifficultyButton->Get<Button>().SetInteractable(MS().heroMenu->balancingPercentage != 0);
    // A result is on its way to its mode, and either of these would drop it.
    surrenderButton->SetInteractable(state != GameState::GameOver);
    mainmenuButton->SetInteractable(state != GameState::GameOver);
}

void OptionsMenu::EndBattle(bool won) {
    // Pending calls are cancelled before the game is ended, not after, since the other order would
    // also drop whatever EndGame schedules.
    GetScene().clock.CancelAll();
    // A loss from this menu counts as a surrender: Surrender passes won as false and so
    // surrendered as true, and WinGame the reverse.
    GC().EndGame(won, /*surrendered=*/!won);
    HideMenu();
}

void OptionsMenu::ResetDifficulty() {
    MS().heroMenu->balancingPercentage = 0;
    // Saved at once, after the change, so that the reset outlasts the session.
    MS().heroMenu->SaveHeroProgress();
}

void OptionsMenu::GotoMainMenu() {
    GetScene().clock.CancelAll();
    // The title comes back through a fresh scene, whose MenuSystem::OnStart shows it, and the
    // battle goes with the old one. The settings survive because each change was stored when it
    // was made.
    GetScene().Service<SceneLoader>().ReloadScene();
}

}  // namespace tarnwick
