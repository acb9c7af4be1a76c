/*
 * Plays the Meteor scene with a simulated mouse and clock, and checks how missiles are launched,
 * how long they fly and what a collision removes. The fixture loads the scene and steps once
 * before each test, so the lookups by name meet live objects. Pull presses and drags but leaves
 * the finger down until LetGo, which lets a test look at the aiming line in between. A Ref turns
 * false once its object is destroyed, and lifetimes are timed by that.
 */
#include "engine/physics2d/Body2D.h"
#include "game/Game.h"
#include "game/minigame/GameManager.h"
#include "game/minigame/Meteor.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

struct MeteorGame : EngineTest {
    /// At 720 pixels the view is 8 units high.
    static constexpr float kPixelsPerUnit = 90;

    MeteorGame() {
        Install();
        engine->LoadScene("Meteor");
        Step();
    }

    static GameManager& game() { return The<GameManager>("GameManager"); }
    static Vec2 earth() { return game().earth->position(); }
    static const LineRenderer& line() { return *game().lineDrawer->lineRenderer; }
    static Ref<GameObject> Missile() { return GameObject::Find("Missile"); }
    static std::vector<Ref<GameObject>> Meteors() {
        std::vector<Ref<GameObject>> meteors;
        for (const auto& object : World::Get().objects())
            if (object->GetComponent<Meteor>()) meteors.emplace_back(object.get());
        return meteors;
    }

    /// Takes hold with the mouse and pulls; both are measured from the earth.
    void Pull(Vec2 to, Vec2 from = {}) {
        Press(Vec2(640, 360) + (earth() + from) * kPixelsPerUnit, Input::mouseFingerId);
        DragBy((to - from) * kPixelsPerUnit, Input::mouseFingerId);
    }
    void LetGo(TouchPhase how = TouchPhase::Ended) { Release(Input::mouseFingerId, how); }
};

TEST_F(MeteorGame, APullLaunchesTheOtherWayAndHarderUpToItsLimit) {
    game().levelDatas = {{}};
    // Speed is 7.5 for each unit of pull: (-0.6, -0.8) has length 1 and gives (4.5, 6). The pull
    // of 4 is cut to 2, hence 15.
    const struct {
        Vec2 pull, lineEnd, velocity;
    } cases[] = {{{4, 0}, {2, 0}, {-15, 0}}, {{-0.6f, -0.8f}, {-0.6f, -0.8f}, {4.5f, 6}}, {{0, 0}, {0, 0}, {0, 0}}};
    for (const auto& [pull, lineEnd, velocity] : cases) {
        // The grip is 0.45 off centre, yet line and launch are measured from the earth itself.
        Pull(pull, {0.45f, 0});
        EXPECT_TRUE(line().enabled());
        EXPECT_THAT(line().positions.at(1), IsNear(Vec3(earth() + lineEnd, -1), 1e-3));
        LetGo();
        EXPECT_FALSE(line().enabled());
        const Ref<GameObject> missile = Missile();
        Wait(1);
        // After one second the distance flown equals the velocity.
        EXPECT_THAT(Vec2(missile->transform().position()), IsNear(earth() + velocity, 0.3));
        EXPECT_THAT(Vec2(missile->transform().up()) * glm::length(velocity), IsNear(velocity, 0.01));
        // One second has already passed, so a missile lives five in all.
        EXPECT_NEAR(WaitFor([&] { return !missile; }), 4, 2 * kFrame);
    }
    EXPECT_TRUE(Meteors().empty());
}

TEST_F(MeteorGame, APullMustBeginOnTheEarthAndOutlastsACancelledTouch) {
    Pull({1, 0}, {0.55f, 0});
    LetGo();
    EXPECT_FALSE(Missile());
    Pull({1, 0});
    LetGo(TouchPhase::Canceled);
    EXPECT_FALSE(Missile());
    // This press lies off the earth, so only a hold kept from the cancelled pull can launch.
    Pull({2, 0}, {3, 0});
    LetGo();
    EXPECT_TRUE(Missile());
}

TEST_F(MeteorGame, AHitDestroysBothAndTheOthersEndAtTheEarth) {
    game().spawnConfigs[0].meteorCount = 2;
    EXPECT_NEAR(WaitFor([] { return !Meteors().empty(); }), 3, 3 * kFrame);
    game().spawnDelay = 100;
    const auto wave = Meteors();
    // Pulling away from the meteor fires at it, with the longest useful pull.
    Pull(Normalized(earth() - Vec2(wave[0]->transform().position())) * 2.f);
    LetGo();
    const Ref<GameObject> missile = Missile();
    WaitFor([&] { return !missile; }, 1);
    // Of two meteors on one spot, a missile takes one.
    EXPECT_NE(!wave[0], !wave[1]);
    EXPECT_EQ(Meteors().size(), wave.size() - 1);

    // Sampled at every check, because the position is out of reach once the meteor is destroyed.
    Vec2 lastSeen;
    WaitFor([&] {
        if (wave.back()) lastSeen = wave.back()->transform().position();
        return Meteors().empty();
    });
    EXPECT_NEAR(glm::distance(lastSeen, earth()), 0.9, 0.2);
}

TEST_F(MeteorGame, NothingPilesUpInTenMinutes) {
    clock.step = 0.1;
    const size_t atStart = World::Get().objects().size();
    for (int second = 0; second < 600; ++second) {
        Pull({Random::Range(-2.f, 2.f), Random::Range(-2.f, 0.f)});
        LetGo();
        Wait(0.7f);
    }
    // Without configs no new wave comes, and seven seconds outlast the five of the last missile.
    game().spawnConfigs.clear();
    Wait(7);
    EXPECT_EQ(World::Get().objects().size(), atStart);
}

}  // namespace
}  // namespace game
