#pragma once

#include <string_view>

#include "meta/hub/menu.h"

namespace tarnwick {

class Button;
class Dropdown;
class Slider;

/// The stored settings, and the ways out of a battle or a mode. It opens over menus and battle
/// alike.
class OptionsMenu : public Menu {
public:
    Handle<Button> surrenderButton;
    Handle<Button> mainmenuButton;
    Handle<Button> winBattleTestButton;
    /// The developers' short cuts, shown in test mode only.
    Handle<GameObject> testingPanel;
    Handle<GameObject> ratingButton;
    Handle<GameObject> resetDifficultyButton;
    Handle<Slider> masterVolumeSlider;
    Handle<Slider> musicVolumeSlider;
    Handle<Slider> gameSpeedSlider;
    Handle<Dropdown> languageDropdown;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu();
    /// Each stores its setting and applies it.
    void SetMasterVolume(float value);
    void SetMusicVolume(float value);
    void SetGameSpeed(float value);

    /// Whether the store holds one of the four settings under `key`.
    static bool IsSettingKey(std::string_view key);

private:
    void OnCreate() override;
    void OnUpdate(float seconds) override;

    void ChangedVolume();
    void GameSpeedChanged();
    void LanguageChanged();

    void RefreshButtons();
    void EndBattle(bool won);
    void GotoMainMenu();
    void ResetDifficulty();
};

}  // namespace tarnwick
