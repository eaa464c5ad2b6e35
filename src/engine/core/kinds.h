#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

namespace tarnwick {

/// Whether a card or a status effect is a `T`; false for null. The rules ask this constantly, so
/// the classes they ask about name themselves as `KindClass` and answer from a stored kind.
template <class T, class Base>
bool Is(const Base* thing) {
    if constexpr (std::derived_from<Base, T>) {
        return thing != nullptr;
    } else if constexpr (std::same_as<T, typename T::KindClass>) {
        return thing && T::IsKind(thing->Kind());
    } else {
        return Is<typename T::KindClass>(thing) && dynamic_cast<const T*>(thing) != nullptr;
    }
}

/// The card or status effect as a `T`, or null when it is none.
template <class T, class Base>
auto As(Base* thing) {
    using Result = std::conditional_t<std::is_const_v<Base>, const T, T>;
    return Is<T>(thing) ? static_cast<Result*>(thing) : nullptr;
}

/// The entries of a list that are a `T`, in their order.
template <class T, class Base>
std::vector<T*> AllOf(const std::vector<Base*>& list) {
    std::vector<T*> matches;
    for (Base* entry : list) {
        if (Is<T>(entry)) matches.push_back(static_cast<T*>(entry));
    }
    return matches;
}

}  // namespace tarnwick
