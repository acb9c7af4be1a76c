/*
 * Places boxes around a camera and asks Sight whether they can be seen past walls and opaque
 * screen panels, then checks that mesh simplification keeps the volume. A Sight is built from the
 * camera; walls come from Occluder components already in the scene, while a panel is added
 * afterwards through CoverScreen. A wrong "hidden" would make visible things vanish, so the tables
 * hold near misses as well as plain cases.
 */
#include "engine/render/Sight.h"

#include "engine/platform/Application.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Occluder.h"
#include "engine/render/Simplify.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

using Culling = EngineTest;

TEST_F(Culling, AWallHidesOnlyWhatIsWhollyBehindIt) {
    const auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // A wall in two pieces with a doorway on its right, and a side wall that runs past the camera.
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, 0, 5});
    // The first two pieces meet at x = 0. The box at z = 8 falls across that joint, so neither
    // piece hides it alone and they have to work together. The doorway is the gap from x = 2 to 3:
    // the line to (5, 0, 10) crosses the wall at x = 2.5.
    for (const Rect& piece : {Rect{{-3, -2}, {0, 2}}, Rect{{0, -2}, {2, 2}}, Rect{{3, -2}, {9, 2}}})
        wall.AddComponent<Occluder>(piece);
    GameObject& side = GameObject::Create("Side");
    side.transform().SetPosition({-3, 0, 0});
    // Turned this way the wall runs along z from -5 to 5 at x = -3. The line to (-8, 0, 10) meets
    // it at z = 3.75.
    side.transform().SetLocalEulerAngles({0, -90, 0});
    side.AddComponent<Occluder>(Rect{{-5, -2}, {5, 2}});

    const Sight sight(camera);
    const struct {
        const char* where;
        Vec3 center;
        bool seen;
    } boxes[] = {{"in front", {0, 0, 4}, true},          {"sticking through", {0, 0, 5.4f}, true},
                 {"behind the joint", {0, 0, 8}, false}, {"through the doorway", {5, 0, 10}, true},
                 {"over the top", {0, 4, 10}, true},     {"behind the side wall", {-8, 0, 10}, false},
                 {"around the camera", {}, true},        {"behind the camera", {0, 0, -3}, false}};
    for (const auto& box : boxes)
        EXPECT_EQ(sight.Reaches({box.center - 0.5f, box.center + 0.5f}), box.seen) << box.where;
}

TEST_F(Culling, AnOpaquePanelHidesTheWorldBehindItButNotBesideIt) {
    const auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    Sight sight(camera);
    // The middle half of the screen, as a panel over the world would be.
    const Vec2 screen(Application::screenSize());
    sight.CoverScreen({screen * 0.25f, screen * 0.75f});
    const struct {
        const char* where;
        Vec3 center;
        float size;
        bool seen;
    } boxes[] = {{"behind it, far", {0, 0, 20}, 1, false},
                 {"behind it, near", {0, 0, 1.5f}, 0.2f, false},
                 {"beside it", {12, 0, 20}, 1, true},
                 {"poking out of its edge", {0, 0, 3}, 4, true},
                 {"around the camera", {}, 1, true}};
    for (const auto& box : boxes) {
        const Bounds bounds{box.center - box.size / 2, box.center + box.size / 2};
        EXPECT_EQ(sight.Reaches(bounds), box.seen) << box.where;
        // The second query has to agree with the first on these boxes.
        EXPECT_EQ(sight.ReachesOverWorld(bounds), box.seen) << box.where << ", held in hand";
    }
}

TEST(Simplifying, SavesTrianglesAndKeepsTheShape) {
    const MeshPtr mesh = MeshBuilder()
                             .Sphere({}, 0.15f, kWhite)
                             .Box({1, 0, 0}, Vec3(0.2f), kWhite)
                             .Capsule({2, 0, 0}, {2, 0.4f, 0}, 0.08f, 0.07f, kWhite)
                             .RoundedBox({3, 0, 0}, Vec3(0.4f), 0.1f, kWhite)
                             .Build();
    // Sums the signed volumes of the tetrahedra between the origin and each triangle, which gives
    // the enclosed volume of a closed mesh. Both index lists are read against the same vertices,
    // so Simplify must return indices into the original mesh.
    const auto volume = [&](const std::vector<uint32_t>& indices) {
        float sum = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh->vertices[indices[i + k]].position; };
            sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return sum;
    };
    EXPECT_NEAR(volume(Simplify(*mesh, 1e-5f)), volume(mesh->indices), 1e-5);
    const std::vector<uint32_t> coarse = Simplify(*mesh, 0.012f);
    EXPECT_LT(coarse.size(), mesh->indices.size() / 2);
    EXPECT_NEAR(volume(coarse) / volume(mesh->indices), 1, 0.1);
}

}  // namespace
