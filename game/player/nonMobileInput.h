#pragma once

#include "engine/platform/Input.h"
#include "game/player/MovementController.h"

namespace game {

/// The keys for jumping, sprinting and crouching.
class nonMobileInput final : public Component {
public:
    void Start() override { movementController = gameObject().GetComponent<MovementController>(); }
    void Update() override {
        Follow(JumpInput, jumpHeld_, movementController->Input_Jump);
        Follow(SprintInput, sprintHeld_, movementController->Input_Sprint);
        Follow(CrouchInput, crouchHeld_, movementController->Input_Crouch);
    }

    Key JumpInput = Key::Space;
    Key SprintInput = Key::Shift;
    Key CrouchInput = Key::C;
    Ref<MovementController> movementController;

private:
    // Writes only when the key changes, which leaves the input to the on-screen button the rest of the time.
    static void Follow(Key key, bool& held, bool& input) {
        if (Input::GetKey(key) != held) input = held = !held;
    }

    bool jumpHeld_ = false;
    bool sprintHeld_ = false;
    bool crouchHeld_ = false;
};

}  // namespace game
