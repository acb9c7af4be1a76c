#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Service.h"

namespace eng {

/// The game's one source of chance.
class Random : public Service<Random> {
public:
    explicit Random(uint32_t seed) : generator_(seed) {}

    /// An integer from `min` up to but not including `max`.
    static int Range(int min, int max) {
        return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Get().generator_);
    }
    /// A float from `min` to `max`, both included.
    static float Range(float min, float max) {
        return min + (max - min) * static_cast<float>(double(Get().generator_()) / double(std::mt19937::max()));
    }
    /// Any entry, or a default-made (empty) one when there are none.
    template <class T>
    static T Pick(const std::vector<T>& items) {
        return items.empty() ? T{} : items[Range(0, static_cast<int>(items.size()))];
    }

private:
    std::mt19937 generator_;
};

}  // namespace eng
