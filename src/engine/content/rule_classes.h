#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/quotable.h"
#include "platform/content/node.h"
#include "platform/scene/scene.h"

namespace tarnwick {

class BattleAdjustment;

/// What an ability class needs of the content that uses it. The loader refuses anything else.
struct ClassNeeds {
    /// The class works under these trigger types only, as a rule because it overrides their
    /// handlers. Without this, any trigger type will do that can concern the card.
    template <class... Triggers>
    ClassNeeds& FiredBy(Triggers... allowed) {
        triggers = {allowed...};
        return *this;
    }

    /// The class works on these kinds of card only.
    template <class... Kinds>
    ClassNeeds& On(Kinds... allowed) {
        cardKinds = {allowed...};
        return *this;
    }

    /// The class works without a trigger type and without being cast: it subscribes by itself, or
    /// the rules look for it.
    ClassNeeds& SelfDriven() {
        selfDriven = true;
        return *this;
    }

    /// The damage types that the class's rule deals or answers to, whatever its fields hold; so
    /// a card's text may name them.
    template <class... Types>
    ClassNeeds& DamageTypes(Types... types) {
        damageTypes = {types...};
        return *this;
    }

    std::vector<TriggerType> triggers;
    std::vector<CardType> cardKinds;
    bool selfDriven = false;
    std::vector<DamageType> damageTypes;
};

/// The classes derived from `Base` that content may name.
template <class Base>
class ClassList {
public:
    struct Entry {
        /// A literal, which the entities made from it keep.
        std::string_view name;
        Base& (*create)(Scene&, std::string_view name);
        ClassNeeds needs;
    };

    template <std::derived_from<Base> T>
    ClassNeeds& Add(std::string_view name) {
        return _entries.emplace_back(name, &Create<T>).needs;
    }

    /// The class of that name; fails at `where` when there is none.
    const Entry& Find(std::string_view name, const Node& where) const {
        if (const Entry* entry = Lookup(name)) return *entry;
        where.Fail("there is no class \"" + std::string(name) + "\" that fits here");
    }

    /// The class of that name, or null.
    const Entry* Lookup(std::string_view name) const {
        for (const Entry& entry : _entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }

    const std::deque<Entry>& Entries() const { return _entries; }

private:
    template <class T>
    static Base& Create(Scene& scene, std::string_view name) {
        T& created = scene.Create<T>();
        if constexpr (std::derived_from<T, Quotable>) {
            Quotable& quotable = created;
            quotable._className = name;
            quotable._copy = [](const Quotable& original) -> Quotable& {
                return original.GetScene().Create<T>(static_cast<const T&>(original));
            };
        }
        return created;
    }

    std::deque<Entry> _entries;
};

/// Every class that cards, effects and battles can be authored from. Each family adds its own.
struct RuleClasses {
    /// Holds the engine's classes: the kinds of card, the markers and the plain modifiers.
    RuleClasses();

    ClassList<Card> cards;
    ClassList<Ability> abilities;
    ClassList<CardEffect> effects;
    ClassList<BattleAdjustment> adjustments;
};

}  // namespace tarnwick
