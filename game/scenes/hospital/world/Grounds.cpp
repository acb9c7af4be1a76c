/*
 * Builds the surroundings of the hospital: lawn, paving, road, houses, ambulance, hedges, trees
 * and clouds. BuildGrounds makes one node under the site and passes it to the helpers, which
 * gather shapes in mesh builders and hang the finished props and obstacles below it. Much of it
 * shares the material hospital.outdoors, so a change to that material's colour reaches it all at
 * once. The trees, clouds, spawn point and exit are also stored in hospital.gym.
 */
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Outdoors.h"

namespace game {
namespace {

using namespace palette;

// The plot, in x and z. The entrance faces +z, towards the street.
const Rect kPlot{{-23, -15}, {23, 19}};

void BuildStreet(Hospital& hospital, GameObject& grounds) {
    MeshBuilder mesh;
    AddFloor(mesh, {Vec2(-150), Vec2(150)}, Rgb(0x7DB861));
    Prop("Lawn", grounds, mesh, {0, -0.06f, 0}, {}, hospital.outdoors).GetComponent<MeshRenderer>()->castShadows =
        false;

    const Color paving = Rgb(0xD2CEC4);
    // The pieces meet edge to edge in z: the front path runs from 9 to 16.1, the pavement from
    // 16.1 to 19.1, and there the road begins. The paving's top is at y 0, level with the ground
    // obstacle in BuildHedges; the road's is at -0.02.
    mesh.Box({0, -0.03f, 12.55f}, {4, 0.06f, 7.1f}, paving)
        .Box({0, -0.03f, 17.6f}, {160, 0.06f, 3}, paving)
        .Box({0, -0.03f, -10.5f}, {3.8f, 0.06f, 9}, paving);
    mesh.Box({0, -0.05f, 23.1f}, {160, 0.06f, 8}, Rgb(0x565C64));
    for (float x = -60; x < 60; x += 5) mesh.Box({x, -0.03f, 23}, {2.2f, 0.04f, 0.18f}, kPaper);
    Prop("Street", grounds, mesh, {}, {}, hospital.outdoors);

    const Color fronts[] = {Rgb(0xE8B48A), Rgb(0xA9C4DC), Rgb(0xE6D79A), Rgb(0xD79A94), Rgb(0xB7CFAE)};
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>(i - 4) * 10.5f;
        // This works out as 2 + i % 3, so the floors go 2, 3, 4 and round again. The middle house,
        // i = 4, has 3 floors and a height of 10.
        const int floors = 2 + i * 7 % 3;
        const float height = 3.f * static_cast<float>(floors) + 1;
        mesh.Box({x, height / 2, 35}, {9, height, 9}, fronts[i % 5]).Box({x, height, 35}, {9.5f, 0.4f, 9.5f}, kSlate);
        for (int window = 0; window < floors * 3; ++window)
            mesh.Box({x + static_cast<float>(window % 3 - 1) * 2.7f, 2 + 3 * static_cast<float>(window / 3), 30.5f},
                     {1.4f, 1.6f, 0.1f}, Rgb(0x5F86A8));
    }
    Prop("Houses", grounds, mesh, {}, {}, hospital.outdoors);

    AddAmbulance(mesh);
    Prop("Ambulance", grounds, mesh, {-6.5f, 0, 20.6f}, {0, 90, 0}, hospital.outdoors);
}

void BuildHedges(Hospital& hospital, GameObject& grounds) {
    const Vec2 size = kPlot.size(), middle = kPlot.center();
    Obstacle(grounds, {middle.x, -0.25f, middle.y}, {size.x, 0.5f, size.y});
    MeshBuilder mesh;
    // Both vectors must come with y 0, as the heights are added here. The obstacle is 3 tall while
    // the hedge ends at 1.2, so the edge blocks well above what is seen.
    const auto edge = [&](Vec3 center, Vec3 extent, bool planted) {
        Obstacle(grounds, center + kUp * 1.5f, extent + kUp * 3.f);
        if (planted) mesh.RoundedBox(center + kUp * 0.55f, extent + kUp * 1.3f, 0.3f, Rgb(0x3C8A48));
    };
    edge({kPlot.min.x, 0, middle.y}, {1, 0, size.y}, true);
    edge({kPlot.max.x, 0, middle.y}, {1, 0, size.y}, true);
    edge({middle.x, 0, kPlot.min.y}, {size.x, 0, 1}, true);
    edge({middle.x, 0, kPlot.max.y}, {size.x, 0, 0.4f}, false);  // the kerb
    Prop("Hedges", grounds, mesh, {}, {}, hospital.outdoors);
}

void BuildTrees(Hospital& hospital, GameObject& grounds) {
    MeshBuilder leafy, festive, baubles;
    for (const float x : {-17.f, -10.f, -4.5f, 4.5f, 10.f, 17.f}) {
        const Vec3 foot{x, 0, 14.2f};
        Obstacle(grounds, foot + kUp, {0.4f, 2, 0.4f});
        AddTree(leafy, foot);
        festive.At(foot).Cylinder({}, kUp, 0.2f, kDarkWood);
        // The cones overlap and shrink upwards: tier 0 spans y 0.8 to 2.4 with radius 1.4, tier 2
        // spans 2.8 to 4.4 with radius 0.7. The bauble sits 0.1 inside the rim, turned 150 degrees
        // further on each tier.
        for (const float tier : {0.f, 1.f, 2.f}) {
            festive.Cone({0, 0.8f + tier, 0}, {0, 2.4f + tier, 0}, 1.4f - 0.35f * tier, 0, Rgb(0x1F6B45));
            baubles.At(foot, {0, 150 * tier, 0})
                .Sphere({1.3f - 0.35f * tier, 0.9f + tier, 0}, 0.12f, tier == 1 ? kAmber : kRed);
        }
    }
    hospital.gym.NormalTrees = &Prop("Trees", grounds, leafy, {}, {}, hospital.outdoors);
    hospital.gym.ChristmasTrees = Hidden(Prop("ChristmasTrees", grounds, festive, {}, {}, hospital.outdoors));
    hospital.gym.ChristmasDecor = {Hidden(Prop("Baubles", grounds, baubles, {}, {}, Glowing()))};
}

}  // namespace

void BuildGrounds(Hospital& hospital) {
    GameObject& grounds = Node("Grounds", &hospital.site);
    BuildStreet(hospital, grounds);
    BuildHedges(hospital, grounds);
    BuildTrees(hospital, grounds);

    MeshBuilder clouds;
    AddClouds(clouds);
    hospital.gym.clouds = &Prop("Clouds", grounds, clouds, {}, {}, hospital.outdoors);
    hospital.gym.spwanPoint = Point("SpawnPoint", grounds, {0, 0, 16.5f}, 180);
    hospital.gym.moveOutTransform = Point("Exit", grounds, {0, 0, -8}, 180);
}

}  // namespace game
