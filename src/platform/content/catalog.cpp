#include "platform/content/catalog.h"

#include <fmt/core.h>

#include <utility>

namespace tarnwick {

void Catalog::AddEntry(std::string_view kind, const Node& id, Entity& entity) {
    Group& group = _groups[kind];
    const auto [entry, isNew] = group.byId.try_emplace(id.Text(), Entry{&entity, id.Place()});
    if (!isNew) {
        id.Fail(fmt::format("the {} \"{}\" already stands at {}", kind, id.Text(),
                            entry->second.place));
    }
    group.inOrder.push_back(&entity);
}

Entity* Catalog::FindEntry(std::string_view kind, std::string_view id) const {
    const auto group = _groups.find(kind);
    if (group == _groups.end()) return nullptr;
    const auto entry = group->second.byId.find(id);
    return entry == group->second.byId.end() ? nullptr : entry->second.entity;
}

std::vector<Entity*> Catalog::EntriesOf(std::string_view kind) const {
    const auto group = _groups.find(kind);
    return group == _groups.end() ? std::vector<Entity*>{} : group->second.inOrder;
}

void Catalog::FailToResolve(std::string_view kind, const Node& reference) const {
    const std::string& id = reference.Text();
    if (!FindEntry(kind, id)) reference.Fail(fmt::format("there is no {} \"{}\"", kind, id));
    reference.Fail(fmt::format("\"{}\" is the wrong kind of {} for this field", id, kind));
}

void Catalog::FinishLoading() {
    for (const auto& read : std::exchange(_reads, {})) read();
    for (const auto& check : std::exchange(_checks, {})) check();
}

}  // namespace tarnwick
