/*
 * Owns the entities in reusable slots and runs the frames in which they act. A frame starts new
 * components, makes the calls that are due, updates what is shown and finally releases what was
 * destroyed. Entity::Destroy only lists an entity for that last step, so pointers to it hold until
 * then. Discard, Clear and the destructor release at once and run no OnDestroy.
 */
#include "platform/scene/scene.h"

#include <stdexcept>
#include <utility>

#include "platform/base/lists.h"
#include "platform/scene/game_object.h"

namespace tarnwick {
namespace {

void CollectShown(const GameObject& object, std::vector<Component*>& components) {
    // A hidden object hides everything below it, so the whole branch is skipped.
    if (!object.IsActive()) return;
    for (Component* component : object.Components()) components.push_back(component);
    for (const GameObject* child : object.Children()) CollectShown(*child, components);
}

}  // namespace

Scene::Scene(Log& sceneLog, std::uint64_t seed) : log(sceneLog), clock(sceneLog), random(seed) {
    CreateRoot();
}

Scene::~Scene() {
    ReleaseAll();
}

void Scene::Adopt(std::unique_ptr<Entity> entity) {
    // Handles and entities keep pointers to slots, so `_slots` must not move its elements when it
    // grows.
    if (_freeSlots.empty()) _freeSlots.push_back(&_slots.emplace_back());
    entity->_scene = this;
    entity->_slot = _freeSlots.back();
    _freeSlots.back()->entity = entity.release();
    _freeSlots.pop_back();
}

void Scene::Release(EntitySlot& slot) {
    const std::unique_ptr<Entity> entity(std::exchange(slot.entity, nullptr));
    // Raised before the entity is deleted at the end of this function, so handles to it already
    // read as empty in its destructor.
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
    // These entries are plain pointers to entities that have just been released.
    _doomed.clear();
    _unstarted.clear();
    clock.CancelAll();
    _frameWaits.clear();
    CreateRoot();
}

void Scene::Discard(GameObject& object) {
    while (!object._children.empty()) Discard(*object._children.back());
    for (Component* component : object._components) Release(*component->_slot);
    Remove(object._parent->_children, &object);
    Release(*object._slot);
}

void Scene::CreateRoot() {
    _root = &Create<GameObject>("Root");
    // `_screenSize` outlives the root, so a new root after Clear gets the same size.
    SetScreenSize(_screenSize);
}

void Scene::SetScreenSize(Vec2 size) {
    _screenSize = _root->size = size;
    _root->position = size / 2;
}

void* Scene::FindService(std::type_index type) const {
    const auto found = _services.find(type);
    if (found != _services.end()) return found->second;
    throw std::logic_error(std::string("The scene was given no service of type ") + type.name());
}

void Scene::StartPending() {
    while (!_unstarted.empty()) {
        // Callbacks may add components, which go into a fresh list and form the next batch. All of
        // a batch is created before any of it starts.
        const std::vector<Handle<Component>> batch = std::exchange(_unstarted, {});
        for (const auto& component : batch) {
            if (component) component->Create();
        }
        for (const auto& component : batch) {
            if (component) component->Start();
        }
    }
}

void Scene::RunFrame(Ticks elapsed) {
    StartPending();
    if (!_frameWaits.empty()) RunFrameWaits();
    clock.Advance(elapsed);
    // Repeated after the calls and again after the updates, so components added there are started
    // within this frame.
    StartPending();
    UpdateShown(ToSeconds(elapsed));
    StartPending();
    DestroyDoomed();
}

std::optional<Ticks> Scene::UntilNextCall() const {
    // A frame wait counts frames, not time, so the next frame is kept as short as one tick.
    return _frameWaits.empty() ? clock.UntilNextCall() : 1;
}

void Scene::RunFor(float seconds) {
    const Ticks end = clock.Now() + ToTicks(seconds);
    while (clock.Now() < end) {
        const Ticks left = end - clock.Now();
        // Frames end at the next call. With a call due in 0.3 of 1 second and none after it, the
        // frames last 0.3 and 0.7.
        RunFrame(std::min(left, UntilNextCall().value_or(left)));
    }
}

bool Scene::RunToNextCall() {
    const std::optional<Ticks> wait = UntilNextCall();
    RunFrame(wait.value_or(0));
    return wait.has_value();
}

void Scene::RunFrameWaits() {
    // Waits added by these calls go into the new list and are first counted in the next frame. A
    // wait of 0 frames therefore runs at the same time as a wait of 1.
    for (FrameWait& wait : std::exchange(_frameWaits, {})) {
        if (!wait.owner) continue;
        if (--wait.framesLeft > 0) {
            _frameWaits.push_back(std::move(wait));
        } else {
            log.Guard(wait.call);
        }
    }
}

// An update may rearrange the tree, so the components are listed first.
void Scene::UpdateShown(float seconds) {
    _updating.clear();
    CollectShown(*_root, _updating);
    // A component destroyed or hidden by an earlier update is still updated this once, and its
    // pointer holds because release comes later.
    for (Component* component : _updating) log.Guard([&] { component->OnUpdate(seconds); });
}

void Scene::DestroyDoomed() {
    // By index: an entity takes what it owns with it, which lengthens the list.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        log.Guard([&] { _doomed[i]->OnDestroy(); });
    }
    // Before anything is released, while every object is still whole.
    for (Entity* entity : _doomed) entity->Unlink();
    // A separate pass, because a component's Unlink reaches into its object, which may stand
    // earlier in the list.
    for (Entity* entity : _doomed) Release(*entity->_slot);
    _doomed.clear();
}

}  // namespace tarnwick
