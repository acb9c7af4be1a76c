#pragma once

#include "engine/anim/Animation.h"

namespace eng {

/// A cut-scene that plays once whenever its object is shown.
class Timeline final : public Animation {
public:
    /// `apply` shows the cut-scene at a progress from 0 to 1.
    Timeline(float seconds, std::function<void(float)> apply) : duration(seconds) {
        playOnEnable = "timeline";
        AddClip(playOnEnable, {seconds, std::move(apply)});
    }

    const float duration;
};

}  // namespace eng
