/*
 * Moves the player once a frame from the input flags and the joystick or keyboard. Update works
 * out the horizontal speed, the vertical speed and the crouch, and only then hands
 * m_MovementDirection to the character controller and shifts the camera by the head bob.
 * m_MovementDirection lasts between frames, which lets acceleration and gravity build up. A hard
 * landing found by MoveInAir slows MoveOnGround through m_LandMomentum.
 */
#include "game/player/MovementController.h"

#include "engine/platform/Input.h"
#include "game/player/JoystickFp.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kKeyboardDeadZone = 0.1f;

Vec2 Keyboard() {
    return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
}

}  // namespace

bool MovementController::ControlsShown() const {
    return !m_JoystickFp || m_JoystickFp->gameObject().activeInHierarchy();
}

Vec2 MovementController::Input_Movement() const {
    // The keys walk only where the joystick could: not behind the tablet or a panel.
    if (ControlsShown() && glm::length(Keyboard()) > kKeyboardDeadZone) {
        // The keys teach walking as well as the joystick does, and share its once-only hook.
        if (m_JoystickFp && TutorialManager::IsAt(2) && !std::exchange(m_JoystickFp->tutorialCalledOnce, true))
            TutorialManager::instance->WaitAndContinue(2);
        return Keyboard();
    }
    return m_JoystickFp ? Vec2(m_JoystickFp->Horizontal(), m_JoystickFp->Vertical()) : Vec2(0);
}

float MovementController::MovementVelocity() const {
    const Vec3 velocity = m_CharacterController->velocity();
    return std::hypot(velocity.x, velocity.z);
}

void MovementController::Start() {
    m_Camera = gameObject().GetComponentInChildren<Camera>();
    m_AudioSource = gameObject().GetComponent<AudioSource>();
    m_CharacterController = gameObject().GetComponent<CharacterController>();
    m_OriginalScale = transform().localScale();
    m_OriginalLandMomentum = m_LandMomentum;
    m_WalkBob.SetUp();
    m_IdleBob.SetUp();
}

void MovementController::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    MoveOnGround(dt);
    MoveInAir(dt);
    Crouch(dt);
    if (m_WalkBob.OnStep) PlaySound(Random::Pick(m_FootStepSounds));
    const Vec3 headMovement = HeadBob();
    m_CharacterController->Move(m_MovementDirection * dt);
    m_Camera->transform().SetLocalPosition(m_Camera->transform().localPosition() + headMovement);
}

void MovementController::MoveOnGround(float dt) {
    Vec2 input = Input_Movement();
    // Sprint without a direction runs straight ahead.
    if (Input_Sprint && input == Vec2(0) && ControlsShown()) input.y = 1;
    const float speed = Input_Crouch ? m_CrouchSpeed : Input_Sprint ? m_RunSpeed : m_WalkSpeed;
    const Vec3 target = (transform().forward() * input.y + transform().right() * input.x) * speed;

    // At the default 2, a hard landing leaves 0, and one 0.02-second frame later the factor is
    // 0.02 / 2 = 0.01. It scales the stored velocity again each frame, so it brakes harder than
    // the factor alone suggests until it is back at 1 after two seconds.
    float recovered = 1;
    if (m_LandMomentum != m_OriginalLandMomentum) {
        m_LandMomentum = std::clamp(m_LandMomentum + dt, 0.f, m_OriginalLandMomentum);
        recovered = m_LandMomentum / m_OriginalLandMomentum;
    }
    m_MovementDirection.x = MoveTowards(m_MovementDirection.x, target.x, m_Acceleration * dt) * recovered;
    m_MovementDirection.z = MoveTowards(m_MovementDirection.z, target.z, m_Acceleration * dt) * recovered;
}

void MovementController::MoveInAir(float dt) {
    float& rise = m_MovementDirection.y;
    const bool wasFloating = std::exchange(m_IsFloating, !m_CharacterController->isGrounded());
    if (m_IsFloating) {
        if (m_CharacterController->collisionFlags() == CharacterController::Above) rise = 0;
        rise -= m_Gravity * dt;
        return;
    }
    // With the default gravity, stepping off a ledge starts at -1 and reaches -10 after about 0.9
    // seconds; a shorter fall lands softly.
    if (wasFloating && rise < m_MinFallLand) {
        m_LandMomentum = 0;
        PlaySound(m_LandSound);
    }
    // On the ground the speed is reset to -1, which drops the accumulated fall and keeps the body
    // pressed down.
    rise = Input_Jump ? m_JumpForce : -1;
    if (Input_Jump) PlaySound(m_JumpSound);
}

void MovementController::Crouch(float dt) {
    // m_CrouchTimeElapse runs from 0, standing, to m_CrouchDelay, fully down.
    const float wanted = Input_Crouch ? m_CrouchDelay : 0;
    if (m_CrouchTimeElapse == wanted) return;

    // The room to stand up in is measured from the top of the body, wherever the floor is.
    const float fullHeight = m_CharacterController->height();
    const float height = transform().localScale().y / m_OriginalScale.y * fullHeight;
    // A body 2 high that is crouched to 1 looks 1 up from its head. If something is there,
    // Input_Crouch goes back to true, so the player stays down until it is cleared again with room
    // above.
    if (!Input_Crouch && Physics::Raycast({transform().position() + kUp * height, kUp}, fullHeight - height,
                                          m_CharacterController->blockedBy & kDefaultRaycastLayers)) {
        Input_Crouch = true;
        return;
    }
    m_CrouchTimeElapse = MoveTowards(m_CrouchTimeElapse, wanted, dt);
    transform().SetLocalScale(m_OriginalScale *
                              Vec3(1, Lerp(1.f, m_CrouchHeight / fullHeight, m_CrouchTimeElapse / m_CrouchDelay), 1));
}

Vec3 MovementController::HeadBob() {
    const float velocity = MovementVelocity();
    const bool moving = velocity > 0;
    // A walk bob that is not back at its start is carried on, at m_WalkSpeed once the player has
    // stopped, before the idle bob may run.
    if ((moving && !m_IsFloating) || !m_WalkBob.BackToOriginalPosition)
        return m_WalkBob.Step(moving ? velocity : m_WalkSpeed, m_WalkBob.BobRange);
    if (!moving || !m_IdleBob.BackToOriginalPosition) return m_IdleBob.Step(1, m_IdleBob.BobRange);
    return Vec3(0);
}

void MovementController::PlaySound(const ClipPtr& clip) {
    m_AudioSource->clip = clip;
    m_AudioSource->PlayOneShot(clip);
}

}  // namespace game
