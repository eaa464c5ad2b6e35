#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/node.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class GameObject;

/// A class whose templates content can refer to by identifier. Its `kContentKind` ("card",
/// "deck") names the group within which identifiers are unique.
template <class T>
concept Authored = requires {
    std::string_view(T::kContentKind);
};

/// The scene's authored templates by identifier. Loading has three passes, so that entries may
/// refer to each other in any order: all are added, then all are read, then all are checked.
class Catalog {
public:
    /// The object whose fields are being read. Paths start there, and it leads to the theme.
    GameObject* origin = nullptr;

    /// Enters a template under the identifier written at `id`, which must be new.
    template <Authored T>
    void Add(const Node& id, T& entity) {
        AddEntry(T::kContentKind, id, entity);
    }

    /// The template with that identifier; null when there is none or it is no `T`.
    template <Authored T>
    T* Find(std::string_view id) const {
        return dynamic_cast<T*>(FindEntry(T::kContentKind, id));
    }

    /// The template that `reference` names; fails there when there is none or it is no `T`.
    template <Authored T>
    T& Resolve(const Node& reference) const {
        if (T* found = dynamic_cast<T*>(&ResolveEntry(T::kContentKind, reference))) return *found;
        reference.Fail("is the wrong kind of " + std::string(T::kContentKind) + " for this field");
    }

    /// Lets content write a `T` out in full where it would otherwise name one.
    template <Authored T>
    void AllowInline(std::function<Entity&(const Node&)> read) {
        _groups[T::kContentKind].readInline = std::move(read);
    }

    /// Every template that is a `T`, in authored order.
    template <Authored T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (Entity* entity : EntriesOf(T::kContentKind)) {
            if (auto* match = dynamic_cast<T*>(entity)) all.push_back(match);
        }
        return all;
    }

    void ReadLater(std::function<void()> read) { _reads.push_back(std::move(read)); }
    void CheckLater(std::function<void()> check) { _checks.push_back(std::move(check)); }
    /// Runs the waiting reads and then the waiting checks.
    void FinishLoading();

    /// Whether some content has named the entity in one of its fields.
    bool IsNamed(const Entity& entity) const { return _named.contains(&entity); }

private:
    struct Entry {
        Entity* entity;
        std::string place;
    };
    struct Group {
        std::map<std::string, Entry, std::less<>> byId;
        std::vector<Entity*> inOrder;
        std::function<Entity&(const Node&)> readInline;
    };

    void AddEntry(std::string_view kind, const Node& id, Entity& entity);
    Entity* FindEntry(std::string_view kind, std::string_view id) const;
    std::vector<Entity*> EntriesOf(std::string_view kind) const;
    Entity& ResolveEntry(std::string_view kind, const Node& reference) const;

    std::map<std::string_view, Group> _groups;
    std::vector<std::function<void()>> _reads;
    std::vector<std::function<void()>> _checks;
    mutable std::set<const Entity*> _named;
};

}  // namespace tarnwick
