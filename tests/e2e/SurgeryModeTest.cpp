/*
 * Checks the mode that ties the player to the operating table: how it is entered and left, when it
 * is offered, and what it does to the camera, the joystick and the clock. A test puts a patient on
 * the table or leaves it empty, goes through the enter and exit buttons, and then asks two probes
 * for the result. One compares the camera with the surgery view, the other tries to walk and look
 * and measures both. Zero movement means held, clear movement means free.
 */
#include "game/treatments/TransplantSurgery.h"
#include "tests/support/Theatre.h"

namespace game {
namespace {

struct SurgeryMode : Theatre {
    static bool CameraIsOverTheTable() {
        return glm::distance(eyes().position(), Named("SurgeryView").transform().position()) < 0.05f;
    }

    /// Tries to walk and to look around, and tells how far each went.
    Vec2 Fidget() {
        // Both values are copied before any input, because the result is the distance from them: x
        // for walking, y for looking.
        const Vec3 place = player().position(), gaze = eyes().forward();
        SetKey(Key::A, true);
        Press(Vec2(640, 400));
        DragBy({200, 0});
        Release();
        Wait(0.2f);
        SetKey(Key::A, false);
        return {glm::distance(place, player().position()), glm::distance(gaze, eyes().forward())};
    }

    void ExpectAFreePlayer() {
        EXPECT_THAT(eyes().position(), IsNear(player().position() + kUp * 1.64f, 0.05));
        // A right vector with no vertical part means that no roll is left over from the view of
        // the table.
        EXPECT_NEAR(eyes().right().y, 0, 1e-4);
        EXPECT_TRUE(Visible("JoystickBase") && !Visible("exitButton"));
        const Vec2 moved = Fidget();
        EXPECT_GT(moved.x, 0.1f);
        EXPECT_GT(moved.y, 0.01f);
    }
};

TEST_F(SurgeryMode, HoldsThePlayerOverTheChestUntilTheyStepBack) {
    const Ref<Patient> patient = Admit("HeartTransplant.Body.Nora");
    EXPECT_EQ(theatre().transplantBody->skin->color, patient->skinColor);
    EXPECT_FALSE(Visible("enterSurgeryButton"));
    EnterSurgeryMode();
    EXPECT_TRUE(CameraIsOverTheTable() && ray().objectDetected && theatre().transplantBody->startSurgery->inSurgery);
    EXPECT_FALSE(Visible("JoystickBase") || Visible("enterSurgeryButton"));

    Tap("pauseButton");
    Wait(0.5f);
    Tap("Resume");
    Wait(0.5f);
    // The comparison is exact, so the slightest drift after a pause fails it.
    EXPECT_EQ(Fidget(), Vec2(0));
    EXPECT_FALSE(Visible("JoystickBase"));

    LeaveSurgeryMode();
    EXPECT_FALSE(theatre().transplantBody->startSurgery->inSurgery);
    EXPECT_TRUE(Visible("enterSurgeryButton"));
    ExpectAFreePlayer();
    WalkTo(Room(RoomType::Clinic).pos->position());
    EXPECT_FALSE(Visible("enterSurgeryButton"));
}

TEST_F(SurgeryMode, IsOfferedOnlyToFreeHands) {
    Prefs::SetInt(ToString(LicensesPrefs::ShopLicense), 1);
    Prefs::SetFloat("GymCash", 1000);
    OpenQuiet();
    Admit("HeartTransplant.Body.Nora");
    const Ref<Package> box = OrderPack(StoreItem::Water);
    PickUpBox(*box);
    WalkTo(theatre().pos->position());
    Wait(0.5f);
    EXPECT_FALSE(Visible("enterSurgeryButton")) << "with a box in hand";
    // The player stays on the same spot, so the button's return can only come from the empty
    // hands.
    Tap("DropButton");
    Wait(0.5f);
    EXPECT_TRUE(Visible("enterSurgeryButton"));
}

TEST_F(SurgeryMode, TheClockStandsAsideFromTheFaceWhileOperating) {
    // The face lies at the top of the middle of the view.
    const auto overTheFace = [] {
        const Rect clock = The<RectTransform>("Clock").screenRect();
        // The width is read on each call and so follows SetScreenSize: at 1280 the middle third
        // runs from about 427 to 853, at 800 from about 267 to 533.
        const float third = static_cast<float>(Application::screenSize().x) / 3;
        return Visible("Clock") && clock.max.x > third && clock.min.x < 2 * third;
    };
    Admit("HeartTransplant.Body.Nora");
    // Without this, a clock that is never shown would pass the checks below.
    ASSERT_TRUE(overTheFace()) << "at the top in the middle while walking";
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(800, 600)}) {
        Application::SetScreenSize(screen);
        EnterSurgeryMode();
        EXPECT_FALSE(overTheFace()) << screen.x << "x" << screen.y;
        LeaveSurgeryMode();
        EXPECT_TRUE(overTheFace());
    }
}

TEST_F(SurgeryMode, EnteringAgainWhileTheCameraReturnsKeepsItAtTheTable) {
    EnterSurgeryMode();
    Tap("exitButton");
    // Three frames leave the camera on its way back, so entering again has to overrule a return
    // that is still running.
    Step(3);
    Tap("enterSurgeryButton");
    Wait(0.5f);
    EXPECT_EQ(Fidget(), Vec2(0));
    EXPECT_TRUE(CameraIsOverTheTable());
}

TEST_F(SurgeryMode, APatientWhoLiesDownFreesAPlayerWaitingAtTheEmptyTable) {
    EnterSurgeryMode();
    Admit("RemoveScrews.Head.Walt");
    Wait(0.3f);
    EXPECT_FALSE(Visible("enterSurgeryButton")) << "a brain is operated on foot";
    ExpectAFreePlayer();
}

}  // namespace
}  // namespace game
