#pragma once

#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

namespace eng {

/// Advances every playing tween once a frame, in the order they were made.
class TweenManager : public Service<TweenManager> {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    void Step();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace eng
