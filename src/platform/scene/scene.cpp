#include "platform/scene/scene.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/game_object.h"

namespace tarnwick {
namespace {

void CollectShown(const GameObject& object, std::vector<Component*>& components) {
    if (!object.IsActive()) return;
    for (Component* component : object.Components()) components.push_back(component);
    for (const GameObject* child : object.Children()) CollectShown(*child, components);
}

}  // namespace

Scene::Scene(Log& sceneLog, std::uint64_t seed) : log(sceneLog), clock(sceneLog), random(seed) {
    _root = &Create<GameObject>("Root");
}

Scene::~Scene() {
    ReleaseAll();
}

void Scene::Adopt(std::unique_ptr<Entity> entity) {
    if (_freeSlots.empty()) _freeSlots.push_back(&_slots.emplace_back());
    entity->_scene = this;
    entity->_slot = _freeSlots.back();
    _freeSlots.back()->entity = entity.release();
    _freeSlots.pop_back();
}

void Scene::Release(EntitySlot& slot) {
    const std::unique_ptr<Entity> entity(std::exchange(slot.entity, nullptr));
    ++slot.generation;
    _freeSlots.push_back(&slot);
}

void Scene::ReleaseAll() {
    for (EntitySlot& slot : _slots) {
        if (slot.entity) Release(slot);
    }
}

void Scene::Clear() {
    ReleaseAll();
    _doomed.clear();
    _unstarted.clear();
    clock.CancelAll();
    _root = &Create<GameObject>("Root");
}

void* Scene::FindService(std::type_index type) const {
    const auto found = _services.find(type);
    if (found != _services.end()) return found->second;
    throw std::logic_error(std::string("The scene was given no service of type ") + type.name());
}

void Scene::StartPending() {
    while (!_unstarted.empty()) {
        const std::vector<Handle<Component>> batch = std::exchange(_unstarted, {});
        for (const auto& component : batch) {
            if (!component || std::exchange(component->_created, true)) continue;
            log.Guard([&] { component->OnCreate(); });
        }
        for (const auto& component : batch) {
            if (component) log.Guard([&] { component->OnStart(); });
        }
    }
}

void Scene::RunFrame(Ticks elapsed) {
    StartPending();
    clock.Advance(elapsed);
    StartPending();
    UpdateShown(ToSeconds(elapsed));
    StartPending();
    DestroyDoomed();
}

void Scene::RunFor(float seconds) {
    const Ticks end = clock.Now() + ToTicks(seconds);
    while (clock.Now() < end) {
        const Ticks left = end - clock.Now();
        RunFrame(std::min(left, clock.UntilNextCall().value_or(left)));
    }
}

bool Scene::RunToNextCall() {
    const std::optional<Ticks> wait = clock.UntilNextCall();
    RunFrame(wait.value_or(0));
    return wait.has_value();
}

// An update may rearrange the tree, so the components are listed first.
void Scene::UpdateShown(float seconds) {
    _updating.clear();
    CollectShown(*_root, _updating);
    for (Component* component : _updating) log.Guard([&] { component->OnUpdate(seconds); });
}

void Scene::DestroyDoomed() {
    // By index: an entity takes what it owns with it, which lengthens the list.
    for (std::size_t i = 0; i < _doomed.size(); ++i) log.Guard([&] { _doomed[i]->OnDestroy(); });
    for (Entity* entity : _doomed) Release(*entity->_slot);
    _doomed.clear();
}

}  // namespace tarnwick
