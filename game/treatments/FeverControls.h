#pragma once

#include "game/treatments/Fever.h"

namespace game {

/// Points the display's thermometer and tablet buttons, and the reading, at the fever patient in view.
class FeverControls final : public Component {
public:
    void UseThermometer();
    void GiveMedicine();

    void LateUpdate() override;

    Ref<Button> thermometerButton;

private:
    static Fever* InView();
    /// The cure being looked at, if it waits for that step.
    static Fever* Awaiting(Fever::Step step);

    bool reading_ = false;
};

}  // namespace game
