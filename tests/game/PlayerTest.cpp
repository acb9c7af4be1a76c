/*
 * Drives the player with simulated touches, keys and frames, and checks what the view ray offers,
 * what the joystick reports, and how looking and moving respond. One fixture serves the ray,
 * looking and moving tests under different names, and Joystick extends it with the stick. Tests
 * place the player, let time pass, and read buttons, cameras, transforms and counts of played
 * sounds. The ray remembers the object it last hit and binds buttons only when that changes, so a
 * test that alters state under an unchanged view must look away and back, or clear that memory.
 */
#include "engine/ui/EventSystem.h"
#include "game/player/CameraLook.h"
#include "game/player/GarbageHandler.h"
#include "game/player/JoystickFp.h"
#include "game/player/MovementController.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/Package.h"
#include "game/store/RackItem.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Player : HospitalTest {
    Player() { OpenQuiet(); }

    static PlayerManager& hands() { return *PlayerManager::instance; }
    static float yaw() { return player().eulerAngles().y; }
    // Measured from the ground floor, so a test on a higher floor must subtract that floor's
    // height.
    static float eyeHeight() { return ui().FpsCam->transform().position().y - kFloorLevel; }
    // Aims about 84 degrees up. The small forward part keeps the player's heading defined, which a
    // straight vertical would not.
    void LookAtNothing() { LookAt(ui().FpsCam->transform().position() + player().forward() * 0.1f + kUp); }
    void FaceCounter() {
        Teleport({0, -3.8f});
        LookAt(counter().transform().position() + kUp * 1.3f);
    }
    /// Something for the ray to find, an arm's length ahead.
    GameObject& PutInView(const char* tag) {
        // The camera's own space is used, so the object lands one unit ahead whichever way the
        // player looks. The caller destroys it.
        GameObject& object = Node(tag, nullptr, ui().FpsCam->transform().TransformPoint(kForward));
        MakeInteractable(object, tag, Shape::Box(Vec3(0.3f)), Collider::Mode::Solid);
        return object;
    }

    // A screen point, in pixels, that no widget covers, so a press here reaches the view.
    const Vec2 freeSpot{640, 420};
};

using InteractionRay = Player;

TEST_F(InteractionRay, TheCounterOffersTheRegisterToEmptyHands) {
    hands().HoldingSomthing = true;
    FaceCounter();
    EXPECT_FALSE(Visible("interactButton"));
    hands().HoldingSomthing = false;
    // The player still faces the counter. Without forgetting the last hit, the ray would see no
    // change and would not offer the button to the freed hands.
    ray().lastHighlightedObject = nullptr;
    Step();
    Tap("interactButton");
    EXPECT_EQ(&Camera::Current()->gameObject(), counter().CounterCamera);
    EXPECT_TRUE(Visible("ClinicButton") && !Visible("JoystickBase"));
    Tap("LeaveCounter");
    EXPECT_EQ(Camera::Current(), ui().FpsCam);
    EXPECT_TRUE(!Visible("ClinicButton") && Visible("interactButton"));
}

TEST_F(InteractionRay, ButtonsAreBoundOnlyWhenTheHitObjectChanges) {
    FaceCounter();
    int presses = 0;
    // The replaced action works as a probe: it survives only as long as the ray does not bind the
    // button again.
    Rebind(*ui().interactButton, [&] { ++presses; });
    Wait(1);
    Tap("interactButton");
    EXPECT_EQ(presses, 1);
    // Looking away and back counts as a new hit, so the real action returns: the counter of
    // presses stays at 1 and the register opens.
    LookAtNothing();
    FaceCounter();
    Tap("interactButton");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Visible("ClinicButton"));
}

TEST_F(InteractionRay, LookingAtNothingHidesTheButtonsAndPutsTheToolAway) {
    for (const auto& [tag, tool] :
         {std::pair{"dirt", ToolsType::Broom}, {"smell", ToolsType::Spray}, {"machine", ToolsType::Wrench}}) {
        GameObject& mess = PutInView(tag);
        Step();
        EXPECT_EQ(hands().EquipedTool, tool);
        EXPECT_TRUE(hands().HoldingSomthing);
        const std::vector<Button*> context{ui().sitButton,    ui().procedureButton, ui().interactButton,
                                           ui().PickupButton, ui().PlaceButton,     ui().GarbageButton};
        // Switches on even the buttons this object does not call for, so that hiding is proved for
        // the whole set.
        for (Button* button : context) Show(button);

        Destroy(&mess);
        Step(2);
        for (const Button* button : context)
            EXPECT_FALSE(button->gameObject().activeSelf()) << button->gameObject().name;
        EXPECT_EQ(hands().EquipedTool, ToolsType::Hands);
        EXPECT_FALSE(hands().HoldingSomthing);
    }
}

TEST_F(InteractionRay, WallsAndShutDoorsStopItButFurnitureDoesNot) {
    // Heights in the third column are measured from the floor. The last column says whether the
    // ray should get past the obstacle.
    const struct {
        const char* between;
        Vec2 player;
        Vec3 thing;
        bool found;
    } cases[] = {{"the clinic's back wall", {-9.3f, -12.5f}, {-9.3f, 1.5f, -11.5f}, false},
                 {"a window", {-4, 9.5f}, {-4, 1.5f, 8.4f}, false},
                 {"the door of a room for sale", {-3, -5.4f}, {-3, 1.5f, -6.6f}, false},
                 {"a hoarding", {-11.4f, 1}, {-12.6f, 1.5f, 1}, false},
                 {"an open doorway", {-8, -5.4f}, {-8, 1.5f, -6.6f}, true},
                 {"a bed", {-8.6f, -10.1f}, {-8.6f, 0.2f, -10.9f}, true}};
    for (const auto& c : cases) {
        Teleport(c.player);
        GameObject& thing = PutInView("thing");
        // Replaces the place an arm's length ahead with the exact spot beyond the obstacle.
        thing.transform().SetPosition(c.thing + kUp * kFloorLevel);
        LookAt(thing.transform().position());
        EXPECT_EQ(ray().lastHighlightedObject == &thing, c.found) << c.between;
        Destroy(&thing);
    }
}

TEST_F(InteractionRay, TheDoorsToggleButStayOpenForPatients) {
    Wait(1);
    EXPECT_EQ(gym().DoorLeft->transform().localPosition().x, 0.7f);
    Teleport({0, 7.6f});
    LookAt({0, kFloorLevel + 1.5f, plan::kHall.max.y});
    const Ref<Patient> patient = Spawn("Fever.Head.Otto");
    // With a patient still inside, this tap must leave the shop open and play no closing sound.
    Tap("interactButton");
    EXPECT_TRUE(gym().isShopOpen);
    EXPECT_EQ(TimesPlayed("DoorClose"), 0);

    patient->CustomerDone(0);
    // New patients are let in again, so an empty list after the next twelve seconds is due to the
    // shut doors alone.
    gym().stopCustomers = false;
    Tap("interactButton");
    Wait(12);
    EXPECT_TRUE(!gym().isShopOpen && gym().CloseSign->activeSelf() && gym().CustomersSpawned.empty());
    EXPECT_EQ(gym().DoorRight->transform().localPosition().x, 0);
    Tap("interactButton");
    Wait(12);
    // A spawning loop left over from before the closing would bring in more than two within these
    // twelve seconds.
    EXPECT_EQ(gym().CustomersSpawned.size(), 2) << "one spawning loop, no more";
}

TEST_F(InteractionRay, InTheTutorialTheCounterWaitsForItsStep) {
    gym().IsTutorial = true;
    TutorialManager::instance->step = 15;
    FaceCounter();
    EXPECT_FALSE(Visible("interactButton"));
    TutorialManager::instance->step = 16;
    // The changed step has no effect on the button until the ray hits the counter anew.
    LookAtNothing();
    FaceCounter();
    Tap("interactButton");
    EXPECT_EQ(TutorialManager::instance->step, 17);
}

TEST_F(InteractionRay, ABoxIsCarriedToARackAndBinnedWhenEmpty) {
    const Ref<GameObject> box = &Instantiate("Package", ui().FpsCam->transform().TransformPoint({0, -0.1f, 1}));
    // Keeps the box hanging in front of the camera instead of falling out of the ray.
    box->GetComponent<Rigidbody>()->SetKinematic(true);
    // One single item, so that the first placing already empties the box.
    box->GetComponent<Package>()->MakePackage(StoreItem::Milk, 1);
    Step();
    Tap("PickupButton");
    Wait(0.6f);
    auto& rack = PutInView("Rack").AddComponent<RackItem>();
    rack.Purchased = true;
    // The rack serves as its own only slot, which is enough to take the one item.
    rack.slots = {&rack.transform()};
    Step();
    Tap("PlaceButton");
    EXPECT_EQ(rack.itemCount, 1);

    // Removes the rack so that the ray can reach the empty box.
    Destroy(&rack.gameObject());
    Wait(2);
    LookAt(box->transform().position());
    Tap("GarbageButton");
    EXPECT_NEAR(WaitFor([&] { return !box; }), 0.5, kSlack);
    EXPECT_FALSE(hands().HoldingSomthing);
}

struct Joystick : Player {
    // Tests compare this exactly, which works because the stick rounds its values.
    Vec2 output() const { return {stick.Horizontal(), stick.Vertical()}; }
    JoystickFp& stick = The<JoystickFp>("Joystick");
};

TEST_F(Joystick, ReportsTheDragWithThreeDecimals) {
    // The stick reaches full output at 100 pixels, and longer drags keep only their direction:
    // (-300, 400) is 500 long and gives (-0.6, 0.8). Halves round to the even digit: 0.0625
    // becomes 0.062 and 0.1875 becomes 0.188.
    const std::pair<Vec2, Vec2> cases[] = {{{300, 0}, {1, 0}},
                                           {{6.25f, 0}, {0.062f, 0}},
                                           {{18.75f, 0}, {0.188f, 0}},
                                           {{-300, 400}, {-0.6f, 0.8f}},
                                           {{0, 0}, {0, 0}}};
    for (const auto& [drag, expected] : cases) {
        Press("JoystickBase");
        DragBy(drag);
        EXPECT_EQ(output(), expected);
        Release();
        EXPECT_EQ(output(), Vec2(0));
    }
}

TEST_F(Joystick, WorksInEveryModeWhereverItsAreaIsAnchored) {
    using Mode = JoystickFp::JoystickMode;
    RectTransform& area = *stick.m_JoystickTouchArea;
    // Twice the usual size in both directions, so full output now takes 200 pixels and a drag of
    // 100 gives 0.5.
    Application::SetScreenSize({2560, 1440});
    for (const Vec2& anchor : {Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(0.3f, 1)}) {
        area.anchorMin = area.anchorMax = area.pivot = anchor;
        for (const Mode mode : {Mode::Fixed, Mode::FixedFloating, Mode::Float, Mode::Dynamic}) {
            SCOPED_TRACE(fmt::format("mode {} anchored at {}, {}", static_cast<int>(mode), anchor.x, anchor.y));
            stick.SetMode(static_cast<int>(mode));
            stick.OnChangeSettings();
            const Vec2 rest = CenterOf("JoystickBase");
            // Outside the fixed mode the press is off centre, and the output must still start from
            // zero under the finger.
            Press(mode == Mode::Fixed ? rest : rest + Vec2(40, 20));
            DragBy({100, 0});
            EXPECT_THAT(output(), IsNear(Vec2(0.5f, 0), 1e-3));
            // The finger goes 300 out and back to 200. A base that stays put reads 200 / 200 = 1.
            // A dynamic base was pulled along by 100, so it reads 100 / 200 = 0.5.
            DragBy({200, 0});
            DragBy({-100, 0});
            EXPECT_THAT(output(), IsNear(Vec2(mode == Mode::Dynamic ? 0.5f : 1, 0), 1e-3))
                << "only a dynamic base trails the finger";
            DragBy({1000, 0});
            EXPECT_EQ(output().x, mode == Mode::Fixed ? 1 : 0) << "leaving the area lets go";
            Release();
            EXPECT_EQ(CenterOf("JoystickBase"), rest);
        }
    }
}

using Looking = Player;

TEST_F(Looking, ADragTurnsTheViewAndThePitchStopsAtTheVertical) {
    const float before = yaw();
    Press(freeSpot);
    DragBy({40, 0});
    EXPECT_NEAR(yaw() - before, 40 * 15 * kFrame, 0.01);
    // Far more than needed to reach the vertical. Without the stop the view would tip over
    // backwards.
    DragBy({0, 5000});
    EXPECT_THAT(ui().FpsCam->transform().forward(), IsNear(kUp, 1e-3));
    DragBy({0, -9000});
    EXPECT_THAT(ui().FpsCam->transform().forward(), IsNear(-kUp, 1e-3));
}

TEST_F(Looking, TheSameDragTurnsAsFarAtAnyFrameRateButNotWhileTimeStandsStill) {
    // Spreads 40 pixels over four frames. The remainder undoes the wrap at 360 degrees: from 355
    // to 5 the plain difference is -350, the result 10.
    const auto turned = [&] {
        const float before = yaw();
        Press(freeSpot);
        for (int frame = 0; frame < 4; ++frame) DragBy({10, 0});
        Release();
        return std::remainder(yaw() - before, 360.f);
    };
    for (const double fps : {30.0, 60.0, 144.0}) {
        clock.step = 1 / fps;
        // The expected turn uses the fixed kFrame and not the current step, so it is the same for
        // each rate.
        EXPECT_NEAR(turned(), 40 * 15 * kFrame, 0.01) << fps << " frames a second";
    }
    Time::SetTimeScale(0);
    EXPECT_EQ(turned(), 0);
}

TEST_F(Looking, OnlyTheFirstFingerOffTheWidgetsTurnsIt) {
    const auto turns = [&](int finger) {
        const float before = yaw();
        DragBy({30, 0}, finger);
        return std::abs(yaw() - before) > 1;
    };
    // This finger starts on a button and slides off it. Where it began decides, so it must not
    // turn the view.
    Press("CrouchButton", 0);
    DragBy({-400, 300}, 0);
    EXPECT_FALSE(turns(0));
    Press(freeSpot, 1);
    // The second finger rests while the first one is down and takes over once that is cancelled.
    Press(freeSpot, 2);
    EXPECT_FALSE(turns(2));
    EXPECT_TRUE(turns(1));
    Release(1, TouchPhase::Canceled);
    EXPECT_TRUE(turns(2)) << "a cancelled finger must not block the next";

    counter().StartRegister();
    // Lifted while the register covers the view. If the look control missed this, it would keep
    // waiting for a finger that is gone.
    Release(2);
    counter().CloseRegister();
    Press(freeSpot, 3);
    EXPECT_TRUE(turns(3)) << "nor one that lifted while the register was open";
}

using Moving = Player;

TEST_F(Moving, GravityBringsThePlayerDownAndWallsStopThem) {
    // Starts 1.2 above the floor, so the height after one second is the work of gravity.
    player().SetPosition({-6, kFloorLevel + 1.2f, 6});
    player().SetRotation({});
    Wait(1);
    EXPECT_NEAR(player().position().y, kFloorLevel, 0.03);
    SetKey(Key::Up, true);
    Wait(3);
    // The body comes to rest 0.4 short of the wall.
    EXPECT_THAT(player().position(), IsNear(Vec3(-6, kFloorLevel, plan::kHall.max.y - 0.4f), 0.04));
    EXPECT_GT(TimesPlayed("footstep0") + TimesPlayed("footstep1") + TimesPlayed("footstep2"), 1);
}

TEST_F(Moving, KeysAndButtonsJumpSprintAndCrouchAlike) {
    const auto& movement = The<MovementController>("Player");
    const auto speed = [] { return glm::length(The<CharacterController>("Player").velocity()); };
    const std::tuple<Key, const char*, std::function<bool()>> cases[] = {
        {Key::Space, "JumpButton", [] { return eyeHeight() > 2; }},
        {Key::Shift, "SprintButton", [&] { return speed() > movement.m_RunSpeed - 0.1f; }},
        {Key::C, "CrouchButton", [] { return eyeHeight() < 1.1f; }}};
    // Each action is done with the key, must end after the release, and is then done again with
    // the button.
    for (const auto& [key, button, done] : cases) {
        SCOPED_TRACE(button);
        Teleport({2.6f, 7});
        Wait(0.2f);
        SetKey(key, true);
        WaitFor(done, 0.5f);
        SetKey(key, false);
        Wait(1);
        EXPECT_FALSE(done());
        Press(button);
        WaitFor(done, 0.5f);
        Release();
        Wait(1);
    }
    // Once by key and once by button: holding either down must not repeat the jump.
    EXPECT_EQ(TimesPlayed("jump"), 2);
}

TEST_F(Moving, SprintingWidensTheViewUnlessCrouched) {
    // A reference, so each check below reads the camera's current value.
    const float& fov = ui().FpsCam->fieldOfView;
    Teleport({2.6f, 7});
    Press("SprintButton");
    Wait(2);
    EXPECT_NEAR(fov, 68, 0.1f);
    // A second finger taps crouch while the first keeps sprint pressed throughout.
    Press("CrouchButton", 1);
    Release(1);
    Wait(2);
    EXPECT_NEAR(fov, 60, 0.1f) << "no kick while crouching";
    Press("CrouchButton", 1);
    Release(1);
    Wait(2);
    EXPECT_NEAR(fov, 68, 0.1f);
    Release();
    Wait(2);
    EXPECT_NEAR(fov, 60, 0.1f);
}

TEST_F(Moving, TheKeysMakeAFootstepAMetreAsTheJoystickDoes) {
    Teleport({-7, -4});
    player().SetRotation({});
    SetKey(Key::W, true);
    // The walk leads from z = -4 to z = 6, ten metres and so about ten steps.
    WaitFor([] { return player().position().z > 6; });
    EXPECT_NEAR(TimesPlayed("footstep0") + TimesPlayed("footstep1") + TimesPlayed("footstep2"), 10, 1);
}

TEST_F(Moving, TheKeysWalkOnlyWhereTheJoystickIsOnScreen) {
    Teleport({-7, -4});
    player().SetRotation({});
    Tap("TabletButton");
    Wait(1);
    const Vec3 stood = player().position();
    // The sprint key is tried as well, since it must not move the player on its own either.
    for (const Key key : {Key::W, Key::Shift}) {
        SetKey(key, true);
        Wait(2);
        EXPECT_THAT(player().position(), IsNear(stood, 0.01)) << "behind the tablet";
        SetKey(key, false);
    }
    Tap("CloseTablet");
    Wait(1);
    SetKey(Key::W, true);
    Wait(1);
    // The same key works again once the tablet is closed.
    EXPECT_GT(player().position().z, stood.z + 2);
}

TEST_F(Moving, TheCrouchButtonGoesByTheStanceAndAQuickKeyCounts) {
    const auto tapQuickly = [&](Key key) {
        // Press and release arrive with no frame in between. Code that only looked at whether the
        // key is down would miss the tap.
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Wait(0.5f);
    };
    // Button and key take turns, and the second round would fail if the button kept a state of its
    // own instead of asking whether the player is crouched.
    for (int round = 0; round < 2; ++round) {
        Tap("CrouchButton");
        Wait(0.5f);
        EXPECT_LT(eyeHeight(), 1.1);
        tapQuickly(Key::C);
        EXPECT_GT(eyeHeight(), 1.6);
    }
    tapQuickly(Key::Space);
    EXPECT_EQ(TimesPlayed("jump"), 1);
}

TEST_F(Moving, StandingUpIsRefusedUnderALowCeilingOnAnyFloor) {
    // High above the ground floor, so a test for headroom that assumed the floor's usual height
    // would fail here.
    constexpr float kUpstairs = 20;
    GameObject& loft = Node("loft", nullptr, kUp * (kFloorLevel + kUpstairs));
    // One unit thick and centred half a unit down, so its top is level with the loft.
    Obstacle(loft, {0, -0.5f, 0}, {10, 1, 10});
    player().SetPosition(loft.transform().position() + kUp * 0.05f);
    SetKey(Key::C, true);
    Wait(1);
    // Added only after the player has crouched. Its underside is at 1.6 - 0.1 = 1.5, lower than
    // standing eyes.
    Collider& ceiling = Obstacle(loft, {0, 1.6f, 0}, {10, 0.2f, 10});
    SetKey(Key::C, false);
    Wait(1);
    EXPECT_LT(eyeHeight() - kUpstairs, 1.1);

    ceiling.SetEnabled(false);
    // A fresh press and release asks to stand once more, now with room overhead.
    SetKey(Key::C, true);
    SetKey(Key::C, false);
    Wait(1);
    EXPECT_GT(eyeHeight() - kUpstairs, 1.6);
}

}  // namespace
}  // namespace game
