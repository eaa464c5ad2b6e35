/*
 * Keeps the entities of each kind both by id and in the order in which they were added. AddEntry
 * fills these groups, and ResolveEntry turns a reference in the content into an entity.
 * FinishLoading then runs the stored reads before the checks.
 */
#include "platform/content/catalog.h"

#include <fmt/core.h>

#include <utility>

namespace tarnwick {

void Catalog::AddEntry(std::string_view kind, const Node& id, Entity& entity) {
    Group& group = _groups[kind];
    // try_emplace keeps the first entry when the id is taken, so the message can name the place
    // where that one stands.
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

Entity& Catalog::ResolveEntry(std::string_view kind, const Node& reference) const {
    const auto group = _groups.find(kind);
    // A map describes its entity on the spot, if the kind has a reader for that; other references
    // are looked up by id.
    if (reference.IsMap() && group != _groups.end() && group->second.readInline) {
        return group->second.readInline(reference);
    }
    if (Entity* entity = FindEntry(kind, reference.Text())) {
        // Notes only entities that were referred to by id, not inline ones.
        _named.insert(entity);
        return *entity;
    }
    reference.Fail(fmt::format("there is no {} \"{}\"", kind, reference.Text()));
}

void Catalog::FinishLoading() {
    // The list is emptied before the walk, so a read that adds another does not disturb it. Checks
    // added by reads still run below.
    for (const auto& read : std::exchange(_reads, {})) read();
    for (const auto& check : std::exchange(_checks, {})) check();
}

}  // namespace tarnwick
