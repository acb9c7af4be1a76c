/*
 * Builds the player: a walking body with a camera at eye height, the touch controls that steer it,
 * and the ray that finds what the player looks at. BuildPlayer creates the objects and passes them
 * to helpers, which wire them to one another and to the shared Hospital. The UI must already hold
 * WalkingControls, as the joystick and buttons are placed in it. Surgery mode is connected late,
 * because it copies pointers to the camera and to the look control that are set earlier in the
 * same function.
 */
#include "game/patients/Fov_Controller.h"
#include "game/player/CameraLook.h"
#include "game/player/CameraRaycast.h"
#include "game/player/FovKick.h"
#include "game/player/JoystickFp.h"
#include "game/player/MobileButton.h"
#include "game/player/nonMobileInput.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Widgets.h"
#include "game/treatments/CameraSetForSurgery.h"
#include "game/treatments/StartSurgery.h"

namespace game {
namespace {

constexpr float kBodyHeight = 1.8f;
// Measured from the feet, 0.16 below the top of the standing body.
constexpr float kEyeHeight = 1.64f;

// The touch area is fully transparent but still takes touches, so a thumb can land well outside
// the visible disc, anywhere in the 420 by 380 corner. The component sits on that area and gets
// the disc and the handle as separate transforms.
JoystickFp& BuildJoystick(GameObject& controls) {
    Image& area = Picture("Joystick", controls, {kBottomLeft, {}, {420, 380}}, nullptr, Color(0));
    Image& base = Picture("JoystickBase", area.gameObject(), {kBottomLeft, {50, 50}, Vec2(200)}, sprites::Disc(),
                          Rgb(0x14262F, 0.3f));
    area.raycastTarget = base.raycastTarget = true;
    Picture("Rim", base.gameObject(), {}, sprites::Ring(), {1, 1, 1, 0.7f});
    Image& handle =
        Picture("JoystickHandle", base.gameObject(), {kMiddle, {}, Vec2(84)}, sprites::Disc(), {1, 1, 1, 0.85f});

    auto& joystick = area.gameObject().AddComponent<JoystickFp>();
    joystick.m_JoystickTouchArea = area.gameObject().GetComponent<RectTransform>();
    joystick.m_HandleBaseRectTransform = base.gameObject().GetComponent<RectTransform>();
    joystick.m_HandleRectTransform = handle.gameObject().GetComponent<RectTransform>();
    return joystick;
}

// The buttons write straight into the input flags of `movement`, so it must live as long as they
// can be pressed. They are 80 high and 90 apart, which leaves a gap of 10.
void BuildMoveButtons(GameObject& controls, MovementController& movement) {
    using Mode = MobileButton::ButtonMode;
    const auto add = [&](const std::string& caption, float y, Mode mode) -> MobileButton& {
        Image& face =
            Picture(caption + "Button", controls, {kBottomRight, {-24, y}, Vec2(80)}, sprites::Disc(), kGlass);
        face.raycastTarget = true;
        Label("Caption", face.gameObject(), {}, caption, 15);
        auto& button = face.gameObject().AddComponent<MobileButton>();
        button.m_Image = &face;
        button.m_ButtonMode = mode;
        button.m_OnPressedTransition = palette::kTeal;
        button.m_OnReleasedTransition = kGlass;
        return button;
    };
    // `input` is a reference to a field of the movement controller. Capturing it by reference
    // reaches that field itself, so the handlers stay valid after this function returns.
    const auto drive = [](bool& input, Event<>& on, Event<>& off) {
        on.AddPersistent([&input] { input = true; });
        off.AddPersistent([&input] { input = false; });
    };
    // A tap raises the flag and the event that follows the click lowers it, while sprint below
    // holds its flag for as long as the button is down.
    MobileButton& jump = add("Jump", 204, Mode::SingleTap);
    drive(movement.Input_Jump, jump.m_OnClicked, jump.m_OnAfterClicked);
    MobileButton& sprint = add("Sprint", 114, Mode::PressAndRelease);
    drive(movement.Input_Sprint, sprint.m_OnButtonPressed, sprint.m_OnButtonReleased);
    MobileButton& crouch = add("Crouch", 24, Mode::Toggle);
    // The key and a low ceiling change the stance too, so each press goes by the stance and not by the last press.
    for (Event<>* press : {&crouch.m_OnToggleOn, &crouch.m_OnToggleOff})
        press->AddPersistent([&movement] { movement.Input_Crouch = !movement.Input_Crouch; });
}

// Adds the collider, sound source and keyboard input to the body along with the controller, and
// sets its tuning. The joystick is left for the caller to fill in.
MovementController& AddMovement(GameObject& body) {
    body.AddComponent<CharacterController>(0.3f, kBodyHeight).blockedBy = kSolidLayers;
    body.AddComponent<AudioSource>().SetVolume(0.5f);
    body.AddComponent<nonMobileInput>();
    auto& movement = body.AddComponent<MovementController>();
    movement.m_Acceleration = 24;
    movement.m_WalkSpeed = 3.2f;
    movement.m_RunSpeed = 5.6f;
    movement.m_CrouchSpeed = 1.5f;
    movement.m_CrouchDelay = 0.25f;
    movement.m_CrouchHeight = 1.15f;
    movement.m_JumpForce = 3.6f;
    movement.m_Gravity = 12;
    movement.m_FootStepSounds = {LoadEffect("footstep0"), LoadEffect("footstep1"), LoadEffect("footstep2")};
    movement.m_JumpSound = LoadEffect("jump");
    movement.m_LandSound = LoadEffect("land");

    // Starts and ends gently: a quarter of the way in, only 0.15 of the swing is done. Walking and
    // idling share the curve and differ in range and speed.
    const AnimationCurve smooth{{{0, 0}, {0.25f, 0.15f}, {0.75f, 0.85f}, {1, 1}}};
    movement.m_WalkBob.BobCurve = movement.m_IdleBob.BobCurve = smooth;
    movement.m_WalkBob.BobRange = {0.012f, -0.025f, 0};
    movement.m_WalkBob.Speed_Multiplier = {2.2f, 2.2f};
    movement.m_IdleBob.BobRange = {0, 0.004f, 0};
    movement.m_IdleBob.Speed_Multiplier = {0.5f, 0.5f};
    return movement;
}

// Links the operating table and the player's camera in both directions. FpsCam, cameraLook and the
// clock must be set before the call, and SurgeryView and ClockAside must exist in the scene, since
// their lookups are used unchecked.
void ConnectSurgeryMode(Hospital& hospital, GameObject& rig, MovementController& movement) {
    auto* table = hospital.site.GetComponentInChildren<StartSurgery>();
    // A hospital without an operating table needs no surgery camera.
    if (!table) return;
    auto& camera = rig.AddComponent<CameraSetForSurgery>();
    camera.cameraTarget = &GameObject::Find("SurgeryView")->transform();
    camera.cameraChild = &hospital.ui.FpsCam->transform();
    camera.look = hospital.player.cameraLook;
    camera.canvas = hospital.ui.WalkingControls;
    camera.clock = &hospital.ui.clockText->gameObject().parent()->transform();
    // Read while the clock is still in its usual place, so that its original parent is known once
    // it has been moved aside.
    camera.clockHome = camera.clock->parent();
    camera.clockAside = &GameObject::Find("ClockAside")->transform();
    table->camSet = &camera;
    table->player = &movement.transform();
    table->playerCollider = movement.gameObject().GetComponent<CharacterController>();
    table->movementController = &movement;
}

}  // namespace

void BuildPlayer(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    GameObject& body = Node("Player", nullptr, {2.6f, kFloorLevel + 0.02f, 5.6f}, {0, 204, 0});
    // Keeps the player's own body out of the way of rays cast from the eyes inside it.
    body.layer = kIgnoreRaycastLayer;
    hospital.gym.PlayerObject = ui.FPController = &body;

    // The eye height belongs to the outer node, so the rig starts at a zero offset and can be
    // moved without losing that height.
    GameObject& rig = Node("CameraRig", &Node("EyeLevel", &body, {0, kEyeHeight, 0}));
    GameObject& eyes = Node("FpsCam", &rig);
    eyes.tag = "MainCamera";
    ui.FpsCam = &eyes.AddComponent<Camera>();
    // A child of the camera, so a carried item stays below and in front of the view wherever the
    // player looks.
    hospital.player.PickupPoint = Point("PickupPoint", eyes, {0, -0.45f, 0.8f});

    MovementController& movement = AddMovement(body);
    movement.m_JoystickFp = &BuildJoystick(*ui.WalkingControls);
    BuildMoveButtons(*ui.WalkingControls, movement);
    body.AddComponent<FovKick>().m_Ammount = 8;
    BuildControlsCard(hospital, *movement.m_JoystickFp);
    hospital.player.cameraLook = &body.AddComponent<CameraLook>();
    hospital.player.cameraLook->m_InvertY = true;  // dragging up looks up
    ConnectSurgeryMode(hospital, rig, movement);

    auto& ray = body.AddComponent<CameraRaycast>();
    ray.mainCamera = ui.FpsCam;
    ray.interactableLayer = MaskOf(kInteractableLayer);
    ray.wallLayer = MaskOf(kWallLayer);
    ray.fovController = &eyes.AddComponent<Fov_Controller>();
    ray.fovController->mainCamera = ui.FpsCam;
    // Each key must be the name of a medical problem and each value a number of degrees; the pairs
    // become the zoom table of the camera.
    for (const auto& [problem, degrees] : hospital.tuning.at("problemZoom").items())
        ray.fovController->fovData.push_back({Parse<MedicalProblems>(problem), degrees.get<float>()});
}

}  // namespace game
