#pragma once

#include "meta/hub/menu.h"

namespace tarnwick {

/// The title screen, and the choice of mode behind its play button.
class MainMenu : public Menu {
public:
    Handle<GameObject> playButton;
    Handle<GameObject> quitButton;
    Handle<GameObject> optionsButton;
    Handle<GameObject> communityButton;
    Handle<GameObject> buttonHighlight;
    Handle<GameObject> titleImage;
    Handle<GameObject> modeSelectPanel;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Shows the title screen.
    void ShowMenu();

private:
    void OnStart() override;
    void ShowModeSelect();
    void QuitGame();
    void ShowTitle(bool shown);
};

}  // namespace tarnwick
