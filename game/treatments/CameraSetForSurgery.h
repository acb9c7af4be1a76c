#pragma once

#include "game/Common.h"

namespace game {

class CameraLook;

/// Sits on the rig that carries the player's camera, and moves it over the operating table and back.
class CameraSetForSurgery final : public Component {
public:
    /// How far the camera looks down from its rig while it is over the table.
    static constexpr float kPitch = 31;

    void SetCamera();
    void ResetCamera();

    Ref<Transform> cameraTarget, cameraChild;
    Ref<CameraLook> look;
    /// Hidden while the camera is away from the player.
    Ref<GameObject> canvas;
    /// The HUD's clock, which fills `clockHome`, and `clockAside` while the camera is away.
    Ref<Transform> clock, clockHome, clockAside;
    /// True until the camera is back.
    bool inSurgery = false;

private:
    void TakeOver(bool taken);

    Tween move_, turn_;
};

}  // namespace game
