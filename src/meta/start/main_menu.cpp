/*
 * Switches the start screen between its title view and the choice of mode. OnStart hides the title
 * and buttons until ShowMenu brings them in, and ShowModeSelect trades them for the mode panel.
 * Each view switches off the panels it does not use.
 */
#include "meta/start/main_menu.h"

#include "meta/analytics/analytics_control.h"
#include "meta/hub/menu_system.h"
#include "platform/screens/scene_loader.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kFadeSeconds = 0.7F;

}  // namespace

void MainMenu::Describe(Fields& fields) {
    fields.Required("playButton", playButton);
    fields.Required("quitButton", quitButton);
    fields.Required("optionsButton", optionsButton);
    fields.Required("communityButton", communityButton);
    fields.Required("buttonHighlight", buttonHighlight);
    fields.Required("titleImage", titleImage);
    fields.Required("modeSelectPanel", modeSelectPanel);
    fields.Required("saveSlotPanel", saveSlotPanel);
    fields.Required("saveSlotsPlayButton", saveSlotsPlayButton);
    fields.Required("saveSlotsDeleteButton", saveSlotsDeleteButton);
    fields.Required("slotRows", _slotRows);
}

void MainMenu::Offer(Operations& operations) {
    operations("ShowModeSelect", &MainMenu::ShowModeSelect);
    operations("PlayGame", &MainMenu::PlayGame);
    operations("LoadGame", &MainMenu::LoadGame);
    operations("PlayGameSelectedSlot", &MainMenu::PlayGameSelectedSlot);
    operations("DeleteGame", &MainMenu::DeleteGame);
    operations("QuitGame", &MainMenu::QuitGame);
}

void MainMenu::OnStart() {
    // This also hides the play button and its highlight, which is why the list below leaves them
    // out.
    ShowTitle(false);
    for (const auto& object : {quitButton, optionsButton, communityButton, modeSelectPanel}) {
        object->SetActive(false);
    }
    AC().LogEvent(AnalyticsControl::kLoginEvent);
}

void MainMenu::ShowMenu() {
    Object().SetActive(true);
    modeSelectPanel->SetActive(false);
    saveSlotPanel->SetActive(false);
    ShowTitle(true);
    // The play button waits for one fade length, so it starts at 0.7 seconds, just as the quit and
    // options buttons finish, and is done at 1.4.
    TweenAppear(*playButton, kFadeSeconds, {.delay = kFadeSeconds});
    TweenAppear(*quitButton, kFadeSeconds);
    TweenAppear(*optionsButton, kFadeSeconds);
    // Without a community address the button stays hidden.
    communityButton->SetActive(!MS().CommunityAddress().empty());
}

void MainMenu::ShowModeSelect() {
    ShowTitle(false);
    // The quit button is not part of the title group, so it remains usable here and fades in
    // again.
    TweenAppear(*quitButton, kFadeSeconds);
    saveSlotPanel->SetActive(false);
    modeSelectPanel->SetActive(true);
}

void MainMenu::QuitGame() {
    GetScene().Service<SceneLoader>().Quit();
}

void MainMenu::ShowTitle(bool shown) {
    // These three are switched together, so the highlight is not left behind without its button.
    for (const auto& object : {titleImage, playButton, buttonHighlight}) object->SetActive(shown);
}

}  // namespace tarnwick
