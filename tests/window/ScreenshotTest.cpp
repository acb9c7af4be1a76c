/*
 * Photographs the hospital in play: the queue and register, a failing save, the light from morning
 * to night, and several treatments caught halfway. Most pictures are for looking at, but the two
 * lighting tests also measure brightness and hold it to limits. The treatment tests admit a
 * patient, approach, work the tool's button and wait to a chosen moment, so their waits depend on
 * how long the animations take.
 */
#include "tests/support/HospitalTest.h"
#include "tests/support/Process.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct Screenshots : HospitalTest, Screen {};

TEST_F(Screenshots, TheWalkToReception) {
    OpenQuiet();
    Admit("Fever.Head.Ada");
    // Kept so that the test can check where she sits and aim the camera at her.
    const Ref<Patient> seated = Queue("Cut.LeftLeg.Greta");
    // Frees the front of the queue by sending its first patient to the waiting area, which the
    // assertion below confirms before the camera is aimed there.
    RegisterFirst();
    for (const char* name :
         {"ItemStuck.Head.Walt", "Cut.LeftHand.Nora", "HeartAttack.Body.Kofi", "ItemStuck.Body.Mina"})
        Queue(name);
    ASSERT_EQ(seated->customerLocation, CustomerLocation::WaitingArea);
    WalkTo(counter().transform().position() + Vec3(3, 0, 3.2f));
    LookAt(seated->transform().position() + Vec3(1.5f, 1.1f, -0.3f));
    Shoot("queue");

    OpenRegister();
    Wait(0.5f);
    Shoot("register");
    Tap("ZoomButton");
    Shoot("register-zoomed");
    Tap("LeaveCounter");
    Tap("pauseButton");
    Wait(0.5f);
    Shoot("pause");
    Tap("JoystickMode");
    Shoot("pause-joystick");
    // Tapped a second time to switch the joystick off again before the next picture.
    Tap("JoystickMode");
    Tap("ShowSprintAdPanel");
    Shoot("pause-sprinting");
}

TEST_F(Screenshots, AFailingSaveAtTheEmptyRegister) {
    const TempDir data;
    // Replaces the fixture's engine with one that has a data directory, so that there is a place
    // for the save to be written to.
    engine.emplace(clock, EngineOptions{.dataDir = data.path});
    Open({.skipTutorial = true});
    gym().stopCustomers = true;
    OpenRegister();
    {
        // The disk is full only within this block; the wait gives the game time to try a save, and
        // the picture is taken after the block has ended.
        const FullDisk full;
        Wait(1);
    }
    Shoot("save-failing");
}

TEST_F(Screenshots, TheDayTurnsToNight) {
    OpenQuiet();
    Teleport({1.5f, 18.3f});
    LookAt({0, 4.5f, 9});
    Wait(3);
    std::vector<float> brightness;
    for (const float hour : {10.f, 17.7f, 22.f}) {
        TimeManager::SetTimeOfDay(hour);
        // One frame lets the lighting follow the new hour before the picture.
        Step();
        // The cast drops the fraction, so 17.7 is filed as outside-17.
        brightness.push_back(Shoot(fmt::format("outside-{}", static_cast<int>(hour))).Brightness());
    }
    // Each hour has to be darker than the last by a clear margin: if 10 o'clock measures 0.50,
    // 17.7 must stay below 0.47.
    EXPECT_GT(brightness[0], brightness[1] + 0.03f);
    EXPECT_GT(brightness[1], brightness[2] + 0.03f);
}

TEST_F(Screenshots, TheHallIsEvenlyLitAllDay) {
    OpenQuiet();
    Wait(3);
    // The low sun of the evening once left the floor dim and burnt the back wall out white.
    const Rect backWall{{150, 245}, {270, 290}}, floor{{300, 620}, {560, 700}};
    std::vector<float> brightness, walls, floors;
    for (const float hour : {9.5f, 12.f, 15.f, 17.f, 17.7f}) {
        TimeManager::SetTimeOfDay(hour);
        Step();
        // The fraction is kept here, since hall-17 and hall-17.7 would otherwise share a file.
        const Picture picture = Shoot(fmt::format("hall-{:g}", hour));
        brightness.push_back(picture.Brightness());
        walls.push_back(picture.Brightness(backWall));
        floors.push_back(picture.Brightness(floor));
    }
    // Index 1 is noon, the measure for the other hours: with 0.50 at noon, each picture has to lie
    // between 0.48 and 0.52.
    EXPECT_THAT(brightness, testing::Each(testing::FloatNear(brightness[1], 0.02f)));
    EXPECT_THAT(walls, testing::Each(testing::FloatNear(walls[1], 0.06f)));
    EXPECT_THAT(floors, testing::Each(testing::FloatNear(floors[1], 0.06f)));
    // The comparison with noon would pass walls that are equally white all day, so this sets a
    // ceiling as well.
    EXPECT_THAT(walls, testing::Each(testing::Lt(0.95f)));
}

TEST_F(Screenshots, Stitching) {
    OpenQuiet();
    Approach(*Admit("Cut.LeftHand.Otto"));
    // The button stays held through the picture, for 5.2 seconds in all; the stitches below are
    // held for 4.4.
    Press("SprayDisinfectButton");
    Wait(2);
    Shoot("disinfecting");
    Wait(3.2f);
    Release();
    Press("stitchesButton");
    Wait(2.4f);
    Shoot("stitching");
    Wait(2);
    Release();
    Tap("bandageButton");
    Wait(1.7f);
    Shoot("bandaged");
}

TEST_F(Screenshots, Defibrillator) {
    OpenQuiet();
    Approach(*Admit("HeartAttack.Body.Walt"));
    Tap("defibrilationButton");
    Wait(0.88f);
    Shoot("defibrillator");
}

TEST_F(Screenshots, HammerAndThermometer) {
    OpenQuiet();
    const Ref<Patient> stuck = Admit("ItemStuck.Head.Nora");
    Approach(*stuck);
    Press("hammerButton");
    Wait(0.8f);
    Shoot("hammer");
    Release();
    // The Ref turns false when the treated patient is gone, so the next one is admitted only after
    // that.
    WaitFor([&] { return !stuck; });

    Approach(*Admit("Fever.Head.Mina"));
    Tap("thermometerButton");
    Wait(4.5f);
    Shoot("thermometer");
}

}  // namespace
}  // namespace game
