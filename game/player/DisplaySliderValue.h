#pragma once

#include "engine/ui/Slider.h"
#include "game/Common.h"

namespace game {

/// Shows a slider's value, as a whole number, in the label on the same object.
class DisplaySliderValue final : public Component {
public:
    void Set_Value(float value) {
        if (Text)
            Text->text = Format::General(std::nearbyint(value));
        else
            Log::Warning("{} has no label to show its slider's value in", gameObject().name);
    }

    void Start() override {
        Text = gameObject().GetComponent<eng::Text>();
        Set_Value(slider->value());
    }

    Ref<Slider> slider;
    Ref<eng::Text> Text;
};

}  // namespace game
