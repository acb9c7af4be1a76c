#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// Values at rising times, joined by straight lines and held beyond both ends.
template <class T>
struct Keyframes {
    std::vector<std::pair<float, T>> keys;

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().first) return keys.front().second;
        for (size_t i = 1; i < keys.size(); ++i) {
            const auto& [fromTime, from] = keys[i - 1];
            const auto& [toTime, to] = keys[i];
            if (time < toTime) return Lerp(from, to, (time - fromTime) / (toTime - fromTime));
        }
        return keys.back().second;
    }
    /// The time of the last key.
    float duration() const { return keys.empty() ? 0 : keys.back().first; }
};

using AnimationCurve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace eng
