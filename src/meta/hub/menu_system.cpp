#include "meta/hub/menu_system.h"

#include "meta/hub/menu.h"
#include "platform/graphics/camera.h"
#include "platform/screens/screen_fields.h"
#include "platform/services/localisation.h"

namespace tarnwick {
namespace {

/// Long enough for every other component of the scene to have started.
constexpr float kPauseBeforeTitle = 0.01F;

void CollectMenus(const GameObject& object, std::vector<Handle<Menu>>& menus) {
    if (Menu* menu = object.GetComponent<Menu>()) menus.emplace_back(menu);
    for (const GameObject* child : object.Children()) CollectMenus(*child, menus);
}

}  // namespace

void MenuSystem::Describe(Fields& fields) {
    fields.Required("menuCamera", menuCamera);
    fields.Required("gameCamera", gameCamera);
}

void MenuSystem::OnStart() {
    CollectMenus(GetScene().Root(), _menus);
    Listen<&MenuSystem::ShowPostMatchSummary>();
    After(kPauseBeforeTitle, [this] {
        ShowMenuSystem();
        HideAllMenus();
    });
}

Camera& MenuSystem::GetCamera() const {
    return menuCamera->Object().IsShown() ? *menuCamera : *gameCamera;
}

void MenuSystem::ShowMenuSystem() {
    Object().SetActive(true);
    gameCamera->Object().SetActive(false);
}

void MenuSystem::HideMenuSystem() {
    Object().SetActive(false);
    gameCamera->Object().SetActive(true);
}

void MenuSystem::HideAllMenus() {
    for (const Handle<Menu>& menu : _menus) menu->HideMenu();
}

void MenuSystem::SetLanguage(int language) {
    GetScene().Service<Localisation>().SetLanguage(EnumValues<SupportedLanguages>().at(language));
}

std::string MenuSystem::GetLocalizedString(const std::string& key,
                                           const std::optional<std::string>& defaultText) const {
    return GetScene().Service<Localisation>().Lookup(key, defaultText);
}

}  // namespace tarnwick
