/*
 * Sets the hour and the player's view, then reads the animators of the background figures and the
 * colour of the club's material. A figure counts as posed while its animator is active and
 * enabled, which depends on both the hour and whether the player can see it. The hour cases
 * therefore place the camera first.
 */
#include "game/patients/ClubHandler.h"
#include "game/patients/NPCsManager.h"
#include "game/scenes/kit/Kit.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Crowd : HospitalTest {
    Crowd() { OpenQuiet(); }

    static ClubHandler& club() { return *ClubHandler::instance; }
    static NPCsManager& crowd() { return *NPCsManager::instance; }
    static bool Posed(const Animator* figure) { return figure->isActiveAndEnabled(); }

    // The step gives the handlers a frame in which to react to the new hour.
    void SetHour(float hour) {
        TimeManager::SetTimeOfDay(hour);
        Step();
    }
};

TEST_F(Crowd, TheBoutAndThenTheClubRunWithinTheWorkingDay) {
    // Figures out of view are not posed, so the player has to face them or the hours below would
    // prove nothing.
    Teleport({0, 11.6f});
    LookAt({0, kFloorLevel + 1.6f, 18});
    const std::tuple<float, bool, bool> hours[] = {
        {9, false, false}, {12, true, false}, {13, false, true}, {17.4f, false, false}};
    for (const auto& [hour, fighting, dancing] : hours) {
        SetHour(hour);
        EXPECT_EQ(Posed(crowd().fightingNPCA) && crowd().fightingNPCA->GetBool("FightA"), fighting) << hour;
        EXPECT_EQ(Posed(crowd().CheeringNPCs[0]) && crowd().CheeringNPCs[0]->GetBool("Cheer"), fighting) << hour;
        EXPECT_EQ(Posed(club().FemaleDancerNPC[0]) && club().FemaleDancerNPC[0]->GetBool("DanceF"), dancing) << hour;
        // Outside the dancing hours the material rests at this grey.
        EXPECT_EQ(club().mat->color != Color(0.5f, 0.5f, 0.5f, 1), dancing) << hour;
    }
}

TEST_F(Crowd, TheClubsLightGoesThroughRedGreenAndBlue) {
    SetHour(13);
    // One colour a second; the last two entries check that the cycle starts over after blue.
    for (const Vec3& color : {Vec3(1, 0, 0), {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}) {
        EXPECT_THAT(Vec3(club().mat->color), IsNear(color, 0.12));
        Wait(1);
    }
}

TEST_F(Crowd, NobodyOutOfSightIsPosed) {
    SetHour(10);
    const Vec3 ring = crowd().FightingRing->transform().position() + kUp * 1.6f;
    // The second view looks the mirrored way, away from the ring. The third faces the ring but
    // from a place where it is hidden, so the direction of view alone does not decide.
    const std::tuple<Vec2, Vec3, bool> views[] = {{{0, 12}, ring, true},
                                                  {{0, 12}, ring * Vec3(-1, 1, 1), false},
                                                  {{-8, -7.5f}, ring, false},
                                                  {{0, 7}, ring, true}};
    for (const auto& [standing, target, posed] : views) {
        Teleport(standing);
        LookAt(target);
        EXPECT_EQ(Posed(crowd().fightingNPCB), posed) << standing.x << ", " << standing.y;
    }
}

TEST_F(Crowd, PassersByKeepComingPastTheEntrance) {
    const Animator& walker = *crowd().WalkingNPCs.at(0);
    EXPECT_TRUE(walker.GetBool("Walk"));
    // The walker must pass x = 5, then -5, then 5 again, so one crossing is not enough.
    for (const float side : {1.f, -1.f, 1.f}) WaitFor([&] { return walker.transform().position().x * side > 5; }, 60);
    EXPECT_NEAR(walker.transform().position().z, 17.5, 1);
}

}  // namespace
}  // namespace game
