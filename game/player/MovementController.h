#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/player/Bobbing.h"

namespace game {

class JoystickFp;

/// Walks the player's body: acceleration, gravity, jumping, crouching, footsteps and the head bob.
class MovementController final : public Component {
public:
    /// The keyboard when it is in use, otherwise the joystick.
    Vec2 Input_Movement() const;
    float& Acceleration() { return m_Acceleration; }
    float& Walk_Speed() { return m_WalkSpeed; }
    float& Run_Speed() { return m_RunSpeed; }
    float& Crouch_Speed() { return m_CrouchSpeed; }
    float& Jump_Force() { return m_JumpForce; }
    float& Land_Momentum() { return m_LandMomentum; }

    void Start() override;
    void Update() override;

    bool Input_Sprint = false;
    bool Input_Jump = false;
    bool Input_Crouch = false;
    Ref<JoystickFp> m_JoystickFp;
    float m_Acceleration = 1;
    float m_WalkSpeed = 1;
    float m_RunSpeed = 3;
    float m_CrouchSpeed = 0.5f;
    float m_CrouchDelay = 0.5f;
    float m_CrouchHeight = 1;
    float m_JumpForce = 1;
    float m_Gravity = 10;
    /// 0 right after a hard landing, then back to its start value at 1 a second.
    float m_LandMomentum = 2;
    std::vector<ClipPtr> m_FootStepSounds;
    ClipPtr m_JumpSound, m_LandSound;
    Bobbing m_WalkBob, m_IdleBob;
    /// A landing from a faster fall than this is hard.
    float m_MinFallLand = -10;

private:
    /// The play controls are on screen: the keys and the sprint may move the player.
    bool ControlsShown() const;
    float MovementVelocity() const;
    void MoveOnGround(float dt);
    void MoveInAir(float dt);
    void Crouch(float dt);
    Vec3 HeadBob();
    void PlaySound(const ClipPtr& clip);

    Ref<Camera> m_Camera;
    Ref<CharacterController> m_CharacterController;
    Ref<AudioSource> m_AudioSource;
    Vec3 m_MovementDirection{0};
    Vec3 m_OriginalScale{1};
    float m_CrouchTimeElapse = 0;
    float m_OriginalLandMomentum = 0;
    bool m_IsFloating = false;
};

}  // namespace game
