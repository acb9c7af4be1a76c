#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace eng {

/// Plays named clips, one at a time, in game time.
class Animation : public Component {
public:
    struct Clip {
        float length = 1;
        /// Shows the clip at a progress from 0 to 1.
        std::function<void(float)> apply;
        bool loop = false;
    };

    void AddClip(std::string name, Clip clip) { clips_[std::move(name)] = std::move(clip); }
    /// Starts a clip from its beginning; an unknown name does nothing.
    void Play(std::string_view name);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;

    void OnEnable() override { Play(playOnEnable); }
    void OnDisable() override { playing_ = nullptr; }
    void Update() override;

    /// The clip that starts whenever the object is shown.
    std::string playOnEnable;

private:
    std::map<std::string, Clip, std::less<>> clips_;
    const Clip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace eng
