/*
 * Runs colliders, rays, triggers, bodies, characters and path-finding agents in a small walled
 * yard and compares where things end up. Yard registers and loads the scene, and Navigation adds
 * an agent to it. The tests then move objects, step frames and read positions, flags or recorded
 * events. The expected numbers follow from the yard's measures, so a change to the floor or the
 * wall shifts many of them.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Makes a static box placed by its centre, not its base. The position is set before the collider
// is added.
Collider& Block(const char* name, Vec3 center, Vec3 size, Collider::Mode mode = Collider::Mode::Solid) {
    GameObject& object = GameObject::Create(name);
    object.isStatic = true;
    object.transform().SetPosition(center);
    return object.AddComponent<Collider>(Shape::Box(size), mode);
}

/// A floor at height 0 and a wall across it at z = 3, from x = -3 to 3.
struct Yard : EngineTest {
    Yard() {
        SceneManager::RegisterScene("yard", [] {
            // A centre at -0.5 with a height of 1 puts the floor's top at 0. The wall's centre at
            // 3.5 with a depth of 1 puts its near face at 3.
            Block("floor", {0, -0.5f, 0}, {20, 1, 20});
            Block("wall", {0, 1.5f, 3.5f}, {6, 3, 1});
        });
        engine->LoadScene("yard");
    }
};

TEST_F(Yard, ARayHonoursTheMaskAndNamesTheCollidersOwnObject) {
    GameObject& body = GameObject::Create("body");
    body.AddComponent<Rigidbody>(true);
    // The Rigidbody sits on the parent and the collider on this child, so the hit has to name the
    // child.
    GameObject& part = GameObject::Create("part", &body);
    part.layer = 8;
    part.AddComponent<Collider>(Shape::Sphere(0.5f));
    body.transform().SetPosition({0, 1, 2});
    const Ray ray{{0, 1, 0}, kForward};

    const auto hit = Physics::Raycast(ray, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &part);
    // The sphere's centre is at z = 2 and its radius is 0.5, so the ray meets it after 1.5. That
    // is why a length of 1.4 falls short below.
    EXPECT_NEAR(hit->distance, 1.5, 0.01);
    // The mask leaves out layer 8, so the ray passes through the sphere and goes on to the wall.
    EXPECT_EQ(Physics::Raycast(ray, 10, MaskOf(0))->collider->gameObject().name, "wall");
    EXPECT_FALSE(Physics::Raycast(ray, 1.4f));
    EXPECT_FALSE(Physics::Raycast({{0, 1, 2}, kForward}, 10, MaskOf(8))) << "starts inside";

    body.transform().SetPosition({2, 1, 2});
    EXPECT_FALSE(Physics::Raycast(ray, 10, MaskOf(8))) << "moved away, with no step in between";
}

TEST_F(Yard, ARayHitsAMeshCollider) {
    // At height 1 this triangle reaches from x = -0.5 to 0.5. The ray at x = 0 hits it, while the
    // one at 0.9 goes by and meets the wall, though both lie within its bounding box.
    GameObject::Create("sail").AddComponent<Collider>(Shape::Mesh({{-1, 0, 1}, {0, 2, 1}, {1, 0, 1}}));
    EXPECT_EQ(Physics::Raycast({{0, 1, 0}, kForward}, 10)->collider->gameObject().name, "sail");
    EXPECT_EQ(Physics::Raycast({{0.9f, 1, 0}, kForward}, 10)->collider->gameObject().name, "wall");
}

TEST_F(Yard, TriggersReportEnterStayAndExit) {
    struct Watcher : Component {
        void OnTriggerEnter(Collider&) override { seen += 'E'; }
        void OnTriggerStay(Collider&) override { seen += 's'; }
        void OnTriggerExit(Collider&) override { seen += 'X'; }
        std::string seen;
    };
    // Makes a frame as long as a physics step, so each frame adds one letter to the record.
    clock.step = Time::fixedDeltaTime;
    Collider& zone = Block("zone", {0, 1, 0}, Vec3(2), Collider::Mode::Trigger);
    auto& watcher = zone.gameObject().AddComponent<Watcher>();
    const auto visitor = []() -> GameObject& {
        GameObject& object = GameObject::Create("visitor");
        object.AddComponent<CharacterController>(0.3f, 1.8f);
        return object;
    };
    const auto seenIn = [&](int steps) {
        Step(steps);
        return std::exchange(watcher.seen, {});
    };

    GameObject& first = visitor();
    EXPECT_EQ(seenIn(3), "Ess");
    // Switching the zone off and on between steps makes it forget its visitor: the next step
    // reports an enter again, with no exit before it.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    EXPECT_EQ(seenIn(2), "Es");
    // The zone reaches from x = -1 to 1, so at 5 the visitor is well outside. The exit comes once,
    // and the second step adds nothing.
    first.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(seenIn(2), "X");
    // This visitor is destroyed before a step has run, so it must cause no event.
    Destroy(&visitor());
    EXPECT_EQ(seenIn(2), "");
}

TEST_F(Yard, ARigidBodyFallsOnceReleasedAndRestsOnTheFloor) {
    GameObject& crate = Block("crate", {0, 2, -3}, Vec3(0.5f)).gameObject();
    auto& body = crate.AddComponent<Rigidbody>(true);
    Wait(1);
    EXPECT_EQ(crate.transform().position().y, 2);
    body.SetKinematic(false);
    body.AddImpulse({2, 0, 0});
    Wait(0.5f);
    // In half a second the impulse carries the crate 1 along x, and free fall takes about 1.23 off
    // its height: 2 - 1.23 = 0.77.
    EXPECT_THAT(crate.transform().position(), IsNear(Vec3(1, 0.77f, -3), 0.1));
    Wait(3);
    EXPECT_NEAR(crate.transform().position().y, 0.25, 0.02);
}

TEST_F(Yard, ACharacterLandsStopsAtAWallAndSlidesAlongIt) {
    auto& character = GameObject::Create("character").AddComponent<CharacterController>(0.3f, 1.8f);
    character.transform().SetPosition({0, 1, 0});
    const auto walk = [&](Vec3 perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            character.Move(perFrame);
        }
    };
    // Two moves of 0.1 down from height 1 leave the character at 0.8, still in the air.
    walk({0, -0.1f, 0}, 2);
    EXPECT_FALSE(character.isGrounded());
    // Sixty moves would reach z = 6, but the wall's face at 3 less the radius of 0.3 stops it at
    // 2.7.
    walk({0, -0.1f, 0.1f}, 60);
    EXPECT_EQ(character.collisionFlags(), CharacterController::Sides | CharacterController::Below);
    EXPECT_THAT(character.transform().position(), IsNear(Vec3(0, 0, 2.7f), 0.03));
    EXPECT_THAT(character.velocity(), IsNear(Vec3(0), 0.01));
    // The part of the move into the wall is lost and the part along it is kept: 40 times 0.05 is 2
    // along x.
    walk({0.05f, -0.1f, 0.05f}, 40);
    EXPECT_THAT(character.transform().position(), IsNear(Vec3(2, 0, 2.7f), 0.05));
    // One move far longer than the wall is thick must still be stopped by it.
    walk({0, 0, 50}, 1);
    EXPECT_LT(character.transform().position().z, 2.71) << "tunnelled";
}

// The base constructor has loaded the yard by the time the agent member is made. Arrived also asks
// whether a path is pending, since the distance alone says nothing about an order not yet worked
// out.
struct Navigation : Yard {
    bool Arrived() const { return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance; }
    Vec3 position() const { return agent.transform().position(); }
    NavMeshAgent& agent = GameObject::Create("agent").AddComponent<NavMeshAgent>();
};

TEST_F(Navigation, AnAgentWalksAroundAnObstacle) {
    agent.SetDestination({0, 0, 7});
    WaitFor([&] {
        EXPECT_FALSE(std::abs(position().x) < 3.1f && std::abs(position().z - 3.5f) < 0.6f) << "walked into the wall";
        return Arrived();
    });
    EXPECT_THAT(position(), IsNear(Vec3(0, 0, 7), 0.07));
}

TEST_F(Navigation, ArrivalIsNeverReportedInTheFrameOfTheOrder) {
    struct Orders : Component {
        // The goal is the agent's own position, the case in which arrival could be reported too
        // early.
        void Start() override { gameObject().GetComponent<NavMeshAgent>()->SetDestination(transform().position()); }
    };
    agent.gameObject().AddComponent<Orders>();
    Step();
    EXPECT_TRUE(agent.pathPending());
    EXPECT_GT(agent.remainingDistance(), agent.stoppingDistance);
    Step();
    EXPECT_TRUE(Arrived());
}

TEST_F(Navigation, AnAgentHaltsWarpsAndSnapsItsDestination) {
    // The floor ends at x = 10, so this goal lies off it and the agent has to settle near the
    // edge.
    agent.SetDestination({12, 0, 0});
    agent.isStopped = true;
    Wait(1);
    EXPECT_EQ(position(), Vec3(0));
    agent.isStopped = false;
    Step();
    // Moving the transform by hand takes the agent along, and it walks on to its old goal from
    // there.
    agent.transform().SetPosition({8, 0, -4});
    Step();
    EXPECT_THAT(position(), IsNear(Vec3(8, 0, -4), 0.1));
    WaitFor([&] { return Arrived(); });
    EXPECT_THAT(position(), IsNear(Vec3(9.7f, 0, 0), 0.2));
}

TEST_F(Navigation, AGoalBehindAWallIsOutOfReachUntilTheWallGoes) {
    // The barrier is as wide as the floor, so there is no way round it. The agent still gets a
    // path, walks as far as it can and counts as arrived with pathComplete false.
    GameObject& barrier = Block("barrier", {0, 1.5f, 5}, {20, 3, 0.4f}).gameObject();
    Step();
    agent.SetDestination({0, 0, 7});
    WaitFor([&] { return Arrived(); });
    EXPECT_FALSE(agent.pathComplete());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(position().z, 5);

    // No new destination is given: the agent has to notice the opening and set off again by
    // itself.
    barrier.SetActive(false);
    Step(2);
    EXPECT_FALSE(Arrived()) << "the way through was not looked for again";
    WaitFor([&] { return Arrived(); });
    EXPECT_TRUE(agent.pathComplete());
    EXPECT_THAT(position(), IsNear(Vec3(0, 0, 7), 0.07));
}

}  // namespace
