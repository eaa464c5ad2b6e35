#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tarnwick {

/// A seeded source of chance. It avoids the standard distributions, whose results differ between
/// libraries, so that a seed replays the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A whole number from `min` up to but without `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// A real number from `min` to `max`, both included.
    float Range(float min, float max);

    /// One of `items`, or an empty value (a null pointer) when there are none.
    template <class T>
    T Pick(const std::vector<T>& items) {
        return items.empty() ? T{} : items[Range(0, static_cast<int>(items.size()))];
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count - 1; ++i) std::swap(items[i], items[Range(i, count)]);
    }

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace tarnwick
