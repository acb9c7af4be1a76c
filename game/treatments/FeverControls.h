#pragma once

#include "game/treatments/Fever.h"

namespace game {

/// Points the display's thermometer and tablet buttons at the fever patient the player is looking at.
class FeverControls final : public Component {
public:
    void UseThermometer();
    void GiveMedicine();

    /// Late, so that it has the last word over the cures of patients in other rooms.
    void LateUpdate() override;

    Ref<Button> thermometerButton;

private:
    /// The cure being looked at, if it waits for that step.
    static Fever* Awaiting(Fever::Step step);
};

}  // namespace game
