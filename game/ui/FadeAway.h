#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/Common.h"

namespace game {

/// Fades its widget out and hides it a while after it was shown. The widget needs a CanvasGroup.
class FadeAway final : public Component {
public:
    enum class When { EveryTime, FirstTime };

    explicit FadeAway(float secondsShown, When when = When::EveryTime) : secondsShown_(secondsShown), when_(when) {}

    void OnEnable() override {
        auto& group = *gameObject().GetComponent<CanvasGroup>();
        fade_ = tween::Fade(group, 0, 0.4f).From(1.f).SetDelay(secondsShown_).OnComplete([this] {
            if (when_ == When::FirstTime) SetEnabled(false);
            Hide(this);
        });
    }
    void OnDisable() override { fade_.Kill(); }

private:
    float secondsShown_;
    When when_;
    Tween fade_;
};

}  // namespace game
