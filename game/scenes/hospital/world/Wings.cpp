/*
 * Furnishes the rehab gym and the therapy pool and prepares the opening film of each. Every wing
 * is a node at its doorway, and its furniture is one prop that stays hidden until the licence is
 * owned or the film plays. A film is a timeline that drives its own camera, ribbon and confetti,
 * reveals the furniture, and at its end hands control back to the player. The gym wing also gets a
 * hidden group of builders' mess.
 */
#include "engine/anim/Timeline.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Widgets.h"
#include "game/store/LicenseManager.h"

// The two wings. Each is modelled from the middle of its doorway, with z running into it.
namespace game {
namespace {

using namespace palette;

constexpr float kCutSceneSeconds = 6;
/// The part of a cut-scene after which the ribbon is cut.
constexpr float kRibbonCut = 0.16f;
// Also the length of each half of the ribbon, so the halves meet in the middle of the doorway.
constexpr float kHalfDoorway = 1.8f;
const Color kFestive[] = {kRed, kAmber, kGreen, kBlue, kViolet};

/// A string of flags from wall to wall.
void AddBunting(MeshBuilder& mesh, float z) {
    // Gives the i-th knot of the string. Knots run from x -3.9 at 0 through 0 at 10 to 3.9 at 20,
    // and the square term makes the string sag: about 3.31 high at the walls and 2.85 in the
    // middle.
    const auto along = [z](int i) {
        const float x = static_cast<float>(i) * 0.39f - 3.9f;
        return Vec3(x, 2.85f + 0.03f * x * x, z);
    };
    for (int i = 0; i < 20; ++i) {
        const Vec3 left = along(i), right = along(i + 1), tip = (left + right) / 2.f - kUp * 0.3f;
        // Repeating `tip` folds the quad into a triangle. The second one runs the other way round,
        // so the flag can be seen from both sides.
        mesh.Quad(tip, left, right, tip, kFestive[i % 5]).Quad(tip, right, left, tip, kFestive[i % 5]);
    }
}

/// A bench along z, with folded towels on it.
void AddBench(MeshBuilder& mesh, GameObject& wing, float x, float z) {
    mesh.At({x, 0, z}).Box({0, 0.42f, 0}, {0.45f, 0.06f, 1.5f}, kWood);
    for (const float end : {-0.6f, 0.6f}) mesh.Box({0, 0.2f, end}, {0.38f, 0.4f, 0.06f}, kSlate);
    // The closing `At()` puts the origin back, so that whatever the caller adds next is placed in
    // the wing's own space again.
    mesh.Box({0, 0.49f, 0.4f}, {0.3f, 0.08f, 0.36f}, kPaper).Box({0, 0.57f, 0.4f}, {0.28f, 0.08f, 0.33f}, kTeal).At();
    Obstacle(wing, {x, 0.4f, z}, {0.45f, 0.8f, 1.5f});
}

GameObject& FurnishGym(GameObject& wing) {
    constexpr float kBack = 6.88f;
    MeshBuilder mesh;
    mesh.Box({0, 0.001f, 5.3f}, {7.8f, 0.002f, 3.2f}, Rgb(0x6FB7D6));
    mesh.Box({0, 2.05f, kBack}, {7.8f, 2.1f, 0.02f}, Rgb(0xFFD98A));

    // A mirror between two sets of wall bars, and a rack of weights under it.
    mesh.Box({0, 1.72f, kBack}, {2.9f, 1.3f, 0.06f}, kPaper)
        .Box({0, 1.72f, kBack}, {2.76f, 1.16f, 0.08f}, Rgb(0xC6E8F5));
    for (const float x : {-2.5f, 2.5f}) {
        for (const float side : {-0.55f, 0.55f})
            mesh.Box({x + side, 1.3f, kBack - 0.08f}, {0.06f, 2.6f, 0.14f}, kDarkWood);
        // Nine rungs, from 0.3 to 2.46; the next would be at 2.73, above the posts.
        for (float y = 0.3f; y < 2.6f; y += 0.27f) mesh.Box({x, y, kBack - 0.1f}, {1.1f, 0.04f, 0.04f}, kWood);
    }
    mesh.Box({0, 0.3f, kBack - 0.22f}, {2.1f, 0.6f, 0.4f}, kSlate);
    Obstacle(wing, {0, 0.4f, kBack - 0.22f}, {2.1f, 0.8f, 0.4f});
    // Five weights, one per colour, from -0.8 to 0.8. They are 0.16 high and centred at 0.68, so
    // they rest on the rack's top at 0.6. A sixth colour would hang over its end.
    for (float x = -0.8f; const Color& color : kFestive) {
        mesh.Box({x, 0.68f, kBack - 0.25f}, {0.3f, 0.04f, 0.04f}, kSteel);
        for (const float end : {-0.11f, 0.11f}) mesh.Box({x + end, 0.68f, kBack - 0.25f}, {0.08f, 0.16f, 0.16f}, color);
        x += 0.4f;
    }

    mesh.Box({0, 0.006f, 5.1f}, {0.8f, 0.012f, 1.8f}, kViolet);
    for (const auto& [x, color] : {std::pair{-3.45f, kRed}, {3.45f, kGreen}}) {
        mesh.Sphere({x, 0.36f, 6.3f}, 0.36f, color);
        Obstacle(wing, {x, 0.4f, 6.3f}, Vec3(0.8f));
    }
    AddBench(mesh, wing, -3.62f, 4.4f);
    // Lockers.
    for (int i = 0; i < 3; ++i) {
        const float z = 0.45f + 0.5f * static_cast<float>(i);
        mesh.Box({3.72f, 0.95f, z}, {0.34f, 1.9f, 0.48f}, kFestive[i + 1])
            .Box({3.54f, 1.05f, z + 0.15f}, {0.03f, 0.16f, 0.04f}, kPaper);
    }
    // A single obstacle for all three lockers. They reach from 0.21 to 1.69 in z, and it covers
    // 0.2 to 1.7.
    Obstacle(wing, {3.72f, 0.95f, 0.95f}, {0.34f, 1.9f, 1.5f});
    AddBunting(mesh, 3.5f);

    GameObject& furniture = Prop("GymFurniture", wing, mesh);
    Sign(furniture, "REHAB GYM", {0, 2.75f, kBack - 0.06f}, 180, {2.9f, 0.5f}, kTeal);
    PottedPlant(furniture, {-3.55f, 0, 0.5f});
    return furniture;
}

GameObject& FurnishPool(GameObject& wing) {
    constexpr float kBack = 7.88f;
    constexpr float kWater = 0.5f;
    MeshBuilder mesh;
    mesh.Box({0, 0.001f, 4}, {7.8f, 0.002f, 7.8f}, Rgb(0xF3E2B8));

    // A seaside painted on the far wall.
    mesh.Box({0, 2.2f, kBack}, {7.8f, 2.4f, 0.02f}, Rgb(0xBDE8FA))
        .Cylinder({2.7f, 2.6f, kBack}, {2.7f, 2.6f, kBack - 0.02f}, 0.42f, Rgb(0xFFD447));
    // The painted sea is a strip of 53 columns, 0.15 apart, which spans -3.9 to 3.9, the width of
    // the wall picture. The lower row is straight at 1, and the upper one waves between 1.5 and
    // 1.7.
    mesh.Grid(53, 2, [](int column, int row) {
        const float x = static_cast<float>(column) * 0.15f - 3.9f;
        return Vertex{{x, row == 0 ? 1 : 1.6f + 0.1f * std::sin(x * 5), kBack - 0.02f}, -kForward, {}, Rgb(0x2F9BD8)};
    });
    mesh.Box({-2.4f, 1.72f, kBack - 0.03f}, {0.9f, 0.16f, 0.02f}, kRed)
        .Quad({-2.75f, 1.86f, kBack - 0.03f}, {-2.3f, 2.65f, kBack - 0.03f}, {-2.3f, 2.65f, kBack - 0.03f},
              {-2.1f, 1.86f, kBack - 0.03f}, kPaper);

    // Afloat: a lane rope, a ring and a duck.
    for (int i = 0; i < 13; ++i)
        mesh.Box({-1, kWater, 2.4f + 0.3f * static_cast<float>(i)}, {0.08f, 0.08f, 0.28f}, i % 2 ? kPaper : kRed);
    // Eight blocks 45 degrees apart form the ring. Neighbours overlap, so every other block is
    // 0.002 taller, which keeps their top faces from lying in one plane and flickering.
    for (int i = 0; i < 8; ++i)
        mesh.At({1.2f, kWater, 4.8f}, {0, 45 * static_cast<float>(i), 0})
            .Box({0, 0.03f, 0.36f}, {0.38f, 0.14f + 0.002f * static_cast<float>(i % 2), 0.18f}, i % 2 ? kPaper : kRed);
    mesh.At({0.1f, kWater, 3.5f}, {0, 230, 0})
        .Ellipsoid({0, 0.06f, 0}, {0.18f, 0.14f, 0.25f}, Rgb(0xFFD21F))
        .Sphere({0, 0.28f, 0.13f}, 0.12f, Rgb(0xFFD21F))
        .Box({0, 0.26f, 0.27f}, {0.1f, 0.04f, 0.1f}, Rgb(0xF26B1D))
        .At();

    for (const float x : {-3.62f, 3.62f}) AddBench(mesh, wing, x, 4);
    AddBunting(mesh, 4);

    GameObject& furniture = Prop("PoolFurniture", wing, mesh);
    Sign(furniture, "THERAPY POOL", {0, 2.6f, kBack - 0.06f}, 180, {3.2f, 0.5f}, kBlue);
    for (const float x : {-3.45f, 3.45f}) PottedPlant(furniture, {x, 0, 7.3f});
    return furniture;
}

/// Black bars with a title. They also take every touch.
void AddLetterbox(GameObject& cutScene, const std::string& title) {
    GameObject& frame = Node("Letterbox", &cutScene);
    frame.AddComponent<Canvas>().sortingOrder = 2;
    Picture("Blocker", frame, {}, nullptr, Color(0)).raycastTarget = true;
    const auto bar = [&](Vec2 edge) -> GameObject& {
        GameObject& strip = Picture("Bar", frame, {edge, {}, {0, 76}}, nullptr, kInk).gameObject();
        // The strip has no width of its own. Moving the right anchor to 1 stretches it across the
        // screen at any resolution.
        strip.GetComponent<RectTransform>()->anchorMax.x = 1;
        return strip;
    };
    bar(kTopLeft);
    Label("Title", bar(kBottomLeft), {}, title, 32);
}

/// The opening: a ribbon across the doorway parts under confetti, and the camera flies in and looks around.
GameObject* OpeningCeremony(Hospital& hospital, GameObject& wing, GameObject& furniture, const std::string& title) {
    GameObject& cutScene = *Hidden(Node(wing.name + "Timeline", &wing));
    AddLetterbox(cutScene, title);
    GameObject& eye = Node("CutSceneCamera", &cutScene);
    eye.AddComponent<Camera>().depth = 2;

    std::vector<Transform*> ribbons;
    for (const float side : {-1.f, 1.f}) {
        MeshBuilder mesh;
        // The origin is at the doorway's edge and the cloth reaches inwards from it, so turning
        // the node swings the ribbon around its outer end.
        mesh.Box({-side * kHalfDoorway / 2, 0, 0}, {kHalfDoorway, 0.14f, 0.01f}, kRed);
        mesh.At({-side * kHalfDoorway, 0, -0.02f}, {0, 0, side * 30})
            .Box({side * 0.14f, 0, 0}, {0.3f, 0.2f, 0.04f}, kAmber);
        ribbons.push_back(&Prop("Ribbon", cutScene, mesh, {side * kHalfDoorway, 1.25f, -0.15f}).transform());
    }
    GameObject& confetti = *Hidden(Node("Confetti", &cutScene, {0, 1.25f, 0}, {-90, 0, 0}));
    for (const Color& color : kFestive)
        Node("Burst", &confetti)
            .AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = color,
                                                                   .burst = 24,
                                                                   .lifetime = 2,
                                                                   .speed = 2.4f,
                                                                   .spread = 0.8f,
                                                                   .radius = 0.2f,
                                                                   .startSize = 0.07f,
                                                                   .endSize = 0.05f,
                                                                   .gravity = 2});

    // The scene objects are captured by reference because they outlive this call; the local list
    // of ribbons is copied. `t` is the part of the film that has passed, from 0 to 1.
    cutScene.AddComponent<Timeline>(
        kCutSceneSeconds, [=, &ui = hospital.ui, &cutScene, &eye, &confetti, &furniture](float t) {
            // The flight is over at 0.7 of the film. Halfway, at 0.35, the camera is at height 1.8
            // and z -1, and only then does the glance begin.
            const float flown = glm::smoothstep(0.f, 0.7f, t);
            // One full sine wave: the view swings 24 degrees to one side, passes the middle at
            // 0.675, swings to the other side and ends straight ahead.
            const float glance = std::sin(2 * kPi * glm::smoothstep(0.35f, 1.f, t));
            eye.transform().SetLocalPosition(Lerp(Vec3(0, 1.5f, -2.6f), Vec3(0, 2.1f, 0.6f), flown));
            eye.transform().SetLocalEulerAngles({12 * flown, 24 * glance, 0});
            // The fall lasts from 0.16 to 0.28, about 0.96 to 1.68 seconds into the film.
            const float fallen = glm::smoothstep(kRibbonCut, kRibbonCut + 0.12f, t);
            for (Transform* ribbon : ribbons)
                ribbon->SetLocalEulerAngles({0, 0, std::copysign(88 * fallen, ribbon->localPosition().x)});
            // Furniture of a wing bought during play was hidden at build time, so the film has to
            // reveal it.
            Show(&furniture);
            Show(&confetti, t >= kRibbonCut);
            // The player's controller returns in the same call that hides the film. This depends
            // on the timeline calling once with `t` at 1; otherwise the film's camera and touch
            // blocker would stay.
            Show(ui.FPController, t >= 1);
            Show(&cutScene, t < 1);
        });
    return &cutScene;
}

/// What the builders left behind: four bags, four patches of dirt and three smells.
void LeaveMess(Hospital& hospital, GameObject& wing) {
    GymManager& gym = hospital.gym;
    gym.ExpansionGarbage = Hidden(Node("ExpansionGarbage", &wing));
    const auto place = [&](const std::vector<std::string>& prefabs, std::initializer_list<Vec3> spots) {
        std::vector<Ref<GameObject>> pieces;
        // Prefabs are taken in turn by the number of pieces already placed: with two of them, four
        // spots get 0, 1, 0, 1. The list must not be empty, as the remainder would divide by zero.
        // Spots are in the wing's space and are converted to world positions first.
        for (const Vec3& spot : spots)
            pieces.emplace_back(&Instantiate(prefabs[pieces.size() % prefabs.size()],
                                             wing.transform().TransformPoint(spot), {}, gym.ExpansionGarbage));
        return pieces;
    };
    gym.expansionTrash =
        place(hospital.mess.garbagePrefabs, {{-2.9f, 0, 1.5f}, {-2.8f, 0, 3}, {2.8f, 0, 2.2f}, {2.9f, 0, 3.6f}});
    gym.expansionDirts =
        place(hospital.mess.dirtPrefabs, {{-1.4f, 0, 1.6f}, {1.3f, 0, 1.3f}, {-0.9f, 0, 3.2f}, {1.1f, 0, 3}});
    gym.expansionSmells = place(hospital.mess.smellPrefabs, {{-2.3f, 1, 3.9f}, {2, 1, 4}, {0, 1, 5}});
}

}  // namespace

void BuildWings(Hospital& hospital) {
    // A yaw of 270 turns the wing's z to the world's -x, so it runs inwards from the plan's right
    // edge. The pool, at 90 degrees, runs towards +x from its left edge.
    GameObject& gym =
        Node("Expansion", &hospital.site, {plan::kExpansion.max.x, 0, plan::kExpansion.center().y}, {0, 270, 0});
    GameObject& pool = Node("Pool", &hospital.site, {plan::kPool.min.x, 0, plan::kPool.center().y}, {0, 90, 0});
    GameObject& gymFurniture = FurnishGym(gym);
    GameObject& poolFurniture = FurnishPool(pool);
    // A wing that is boarded up stands empty, and costs nothing to draw.
    Show(&gymFurniture, LicenseManager::IsLicensePurchased(LicensesPrefs::ExpansionLicense));
    // The licences are read once, here, so they have to be loaded before the wings are built. A
    // later purchase relies on the film to show the furniture.
    Show(&poolFurniture, LicenseManager::IsLicensePurchased(LicensesPrefs::SwimingPoolLicense));
    hospital.gym.GymExpansionTimeline = OpeningCeremony(hospital, gym, gymFurniture, "The rehab gym is open!");
    hospital.gym.PoolExpansionTimeline = OpeningCeremony(hospital, pool, poolFurniture, "The therapy pool is open!");
    LeaveMess(hospital, gym);
}

}  // namespace game
