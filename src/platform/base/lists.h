#pragma once

#include <algorithm>
#include <vector>

namespace tarnwick {

/// The length of a list as the game's whole number.
template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

/// The position of the first entry equal to `value`, or -1.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first entry equal to `value`, and tells whether there was one.
template <class T, class Value>
bool Remove(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// The entries that pass `test`, in their order.
template <class T, class Test>
std::vector<T> Filtered(std::vector<T> list, Test test) {
    std::erase_if(list, [&](const T& entry) { return !test(entry); });
    return list;
}

/// The first of a list of pointers that passes `test`, or null.
template <class T, class Test>
T* FirstWhere(const std::vector<T*>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? nullptr : *found;
}

/// The entries by rising `key`; equal keys keep their order. An insertion sort, because the lists
/// are hands and boards, and the standard stable sort allocates.
template <class T, class Key>
std::vector<T> SortedBy(std::vector<T> list, Key key) {
    for (int next = 1; next < Count(list); ++next) {
        const auto nextKey = key(list[next]);
        for (int at = next; at > 0 && nextKey < key(list[at - 1]); --at) {
            std::swap(list[at], list[at - 1]);
        }
    }
    return list;
}

}  // namespace tarnwick
