// The hub's ways between the campaign's screens.

#include "campaign/cutscenes/cut_scene_control.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/scene/game_object.h"
#include "platform/screens/scene_loader.h"

namespace tarnwick {

// A hero without a class level has no life, and so cannot set out.
void MenuSystem::ShowCampaignMenu() {
    if (heroMenu->GetRecordedHeroTotalLevel() == 0) {
        Publish(NotificationShownEvent{.notificationText =
                                           "Please choose a class to level up before continuing."});
        if (!heroMenu->Object().IsActive()) ShowHeroMenu();
        return;
    }
    if (!heroMenu->Object().IsActive()) return ShowHeroMenu();
    GetScene().Service<SceneLoader>().ReloadScene();
}

void MenuSystem::ShowHeroMenu() {
    heroMenu->ShowHeroMenu();
}

void MenuSystem::ShowDeckBuilder() {
    heroMenu->ShowDeckBuilder();
}

void MenuSystem::ShowIntroCutScene() {
    csc->ShowCutScene(*introCutScenePrefab, "intro");
}

void MenuSystem::OnCutSceneEnded(const CutSceneEndedEvent& ended) {
    if (ended.cutsceneObj == introCutScenePrefab) ShowHeroMenu();
}

}  // namespace tarnwick
