/*
 * Builds the hospital's shell and fittings: walls, floor, roof, lamps, entrance, exit, the boards
 * across the two wings, plants, a bin and posters. Sizes come from the floor plan, whose
 * rectangles lie flat, so their y is the world's z. Wall does most of the work, turning a list of
 * openings into one mesh with its obstacles and occluders. The objects and materials needed later
 * are stored in hospital.gym and hospital.ui as they are made.
 */
#include "engine/render/Occluder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Sprites.h"

namespace game {
namespace {

using namespace palette;
using namespace plan;

constexpr float kEntranceWidth = 1.5f;
constexpr float kExitWidth = 1.6f;
// Shared by the gap in the wall and by the boards that fill it, so that the two keep the same
// width. The entrance and exit widths serve their doors and curtain in the same way.
constexpr float kWingOpening = 3.6f;

/// A gap in a wall. One that starts above the floor is a window and still blocks the way.
struct Opening {
    // The centre of the gap, as a world coordinate along the wall.
    float at, width;
    float bottom = 0;
    float top = kDoorHeight;
};

// The sill at 1.0 is where the painted lower band of a wall ends, so that band fits whole beneath
// the window.
Opening Window(float at) {
    return {at, 3, 1.0f, 2.8f};
}

/// A wall that runs along x or z, from `from` to `to`, at `across` on the other axis. Openings are in order.
void Wall(Hospital& hospital, Axis axis, float across, float from, float to,
          const std::vector<Opening>& openings = {}) {
    // The node is moved only across the wall, never along it, so local x equals the world
    // coordinate on the wall's axis. The quarter turn makes local x run along z.
    GameObject& wall = axis == Axis::X ? Node("Wall", &hospital.site, {0, 0, across})
                                       : Node("Wall", &hospital.site, {across, 0, 0}, {0, -90, 0});
    MeshBuilder mesh;
    // The extra thickness is shared by both faces: 0.07 stands out 0.035 on each side, and a
    // negative value sinks the slab in.
    const auto slab = [&](float start, float end, float bottom, float top, Color color, float proud = 0) {
        mesh.Box({(start + end) / 2, (bottom + top) / 2, 0}, {end - start, top - bottom, kWallThickness + proud},
                 color);
    };
    const auto dado = [&](float start, float end) {
        slab(start, end, 0, 0.12f, kSlate, 0.03f);
        slab(start, end, 0.12f, 0.92f, kMint);
        slab(start, end, 0.92f, 1, kTeal, 0.05f);
    };
    // Always the full height of the room, even around a window, so nothing gets over a sill.
    const auto block = [&](float start, float end) {
        const Vec3 size{end - start, kCeilingHeight, kWallThickness};
        Obstacle(wall, {(start + end) / 2, kCeilingHeight / 2, 0}, size).gameObject().layer = kWallLayer;
    };
    // One occluder for each closed piece and none over a gap, so that what lies behind a window or
    // doorway still counts as visible.
    const auto opaque = [&](float start, float end, float bottom, float top) {
        wall.AddComponent<Occluder>(Rect{{start, bottom}, {end, top}});
    };
    const auto solid = [&](float start, float end) {
        opaque(start, end, 0, kCeilingHeight);
        dado(start, end);
        slab(start, end, 1, kCeilingHeight, kPaper);
        block(start, end);
    };

    // Just short of the far face of the wall it meets, so the two never flicker.
    const float overlap = kWallThickness / 2 - 0.01f;
    // Marks how far the wall is finished. In the front wall, the window at -8 ends the first solid
    // piece at -9.5, and the next piece runs from -6.5 to -5.5, where the window at -4 begins.
    // Openings out of order would give a piece of negative length.
    float done = from - overlap;
    for (const Opening& gap : openings) {
        const float left = gap.at - gap.width / 2, right = gap.at + gap.width / 2;
        solid(done, left);
        slab(left, right, gap.top, kCeilingHeight, kPaper);
        opaque(left, right, gap.top, kCeilingHeight);
        // The frame laps 0.07 over the wall and 0.01 into the gap, which hides the cut edges.
        slab(left - 0.07f, right + 0.07f, gap.top - 0.01f, gap.top + 0.07f, kSlate, 0.07f);
        for (const float side : {left - 0.03f, right + 0.03f})
            slab(side - 0.04f, side + 0.04f, gap.bottom, gap.top, kSlate, 0.07f);
        // Only a window gets the lower wall, the middle bar and a block across the gap; a doorway
        // is left free to walk through.
        if (gap.bottom > 0) {
            dado(left, right);
            opaque(left, right, 0, gap.bottom);
            slab(gap.at - 0.03f, gap.at + 0.03f, gap.bottom, gap.top, kSlate, -0.1f);
            block(left, right);
        }
        done = right;
    }
    // Without openings, this one call builds the entire wall.
    solid(done, to + overlap);
    wall.AddComponent<MeshRenderer>(mesh.Build(), hospital.ui.WallMat);
}

void BuildWalls(Hospital& hospital) {
    // Must exist before the first call to Wall, which hands it to each wall's renderer.
    hospital.ui.WallMat = MakeMaterial();
    const float back = kSurgery.area.min.y;
    Wall(hospital, Axis::X, kHall.max.y, kHall.min.x, kHall.max.x,
         {Window(-8), Window(-4), {0, kEntranceWidth}, Window(4)});
    // Listed from left to right, as Wall requires, with the exit at x = 0 between the clinics and
    // the other two rooms.
    Wall(hospital, Axis::X, kHall.min.y, kHall.min.x, kHall.max.x,
         {{kClinics[0].doorX, kRoomDoorWidth},
          {kClinics[1].doorX, kRoomDoorWidth},
          {0, kExitWidth},
          {kSurgery.doorX, kRoomDoorWidth},
          {kPsychiatrist.doorX, kRoomDoorWidth}});
    Wall(hospital, Axis::Z, kHall.min.x, back, kHall.max.y,
         {Window(-8.4f), {kExpansion.center().y, kWingOpening, 0, 2.8f}});
    Wall(hospital, Axis::Z, kHall.max.x, back, kHall.max.y, {Window(-9), {kPool.center().y, kWingOpening, 0, 2.8f}});
    // The back wall comes in two parts, and the stretch behind the exit, between the second clinic
    // and the surgery, stays open.
    Wall(hospital, Axis::X, back, kHall.min.x, kClinics[1].area.max.x);
    Wall(hospital, Axis::X, back, kSurgery.area.min.x, kHall.max.x);
    for (const float x : {kClinics[0].area.max.x, kClinics[1].area.max.x, kSurgery.area.min.x, kSurgery.area.max.x})
        Wall(hospital, Axis::Z, x, back, kHall.min.y);
    for (const Rect& wing : {kExpansion, kPool}) {
        for (const float z : {wing.min.y, wing.max.y})
            Wall(hospital, Axis::X, z, wing.min.x, wing.max.x, {Window(wing.center().x)});
        // Only the far end needs a wall here, since the near side is the hall's own wall with its
        // wide opening. A wing at negative x has its far end at min.x.
        Wall(hospital, Axis::Z, wing.min.x < 0 ? wing.min.x : wing.max.x, wing.min.y, wing.max.y);
    }
}

void BuildFloorAndRoof(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    // Adds a material and its preview together, so that one index fits both lists. The first of
    // each list is what the floor and roof start with.
    const auto offer = [](std::vector<MaterialPtr>& materials, std::vector<Sprite>& previews, const TexturePtr& texture,
                          std::initializer_list<uint32_t> colors) {
        for (const uint32_t color : colors) {
            materials.push_back(MakeMaterial({.color = Rgb(color), .texture = texture}));
            previews.push_back(sprites::Swatch(Rgb(color)));
        }
    };
    offer(ui.FloorMats, ui.FloorSprites, TileTexture(), {0xEDE4D3, 0xD5E3EA, 0xCFE5D2, 0xD9B58C});
    offer(ui.RoofMats, ui.RoofSprites, nullptr, {0xFFFFFF, 0xE3F0FA, 0xFFF1DC});

    MeshBuilder floor, ceiling, lamps;
    for (const Rect& area : {kHall, kExpansion, kPool}) AddFloor(floor, area, kWhite);
    for (const Rect& area :
         {kHall, kExpansion, kPool, kClinics[0].area, kClinics[1].area, kSurgery.area, kPsychiatrist.area}) {
        const Vec2 middle = area.center(), size = area.size();
        ceiling.Box({middle.x, kCeilingHeight + 0.05f, middle.y}, {size.x, 0.1f, size.y}, kWhite);
        // Rests on the white slab, from 0.1 to 0.5 above the ceiling height, and overhangs the
        // room by 0.35 on each side.
        ceiling.Box({middle.x, kCeilingHeight + 0.3f, middle.y}, {size.x + 0.7f, 0.4f, size.y + 0.7f}, kTeal);
        // The turn about x lays the occluder flat with its y along the world's z, which lets the
        // plan's rectangle be used unchanged.
        Node("Ceiling", &hospital.site, kUp * (kCeilingHeight + 0.05f), {90, 0, 0}).AddComponent<Occluder>(area);
        // About one lamp for every 3.6 each way, rounded down but at least one. A room of 8 by 5
        // gets 2 by 1, placed at x = 2 and 6 and at 2.5 in depth.
        const glm::ivec2 count = glm::max(glm::ivec2(size / 3.6f), 1);
        for (int i = 0; i < count.x * count.y; ++i) {
            const Vec2 at = area.min + size * (Vec2(i % count.x, i / count.x) + 0.5f) / Vec2(count);
            lamps.Box({at.x, kCeilingHeight - 0.02f, at.y}, {1.3f, 0.05f, 0.6f}, Rgb(0xFFFDF2));
        }
    }
    ui.FloorMat = Prop("Floor", hospital.site, floor, {}, {}, ui.FloorMats[0]).GetComponent<Renderer>();
    ui.RoofMat = Prop("Roof", hospital.site, ceiling, {}, {}, ui.RoofMats[0]).GetComponent<Renderer>();
    // The sun shines through the roof, so that furniture and people cast shadows indoors.
    ui.RoofMat->castShadows = false;
    // Lamps hang below the roof and would otherwise block the sunlight that it lets through.
    Prop("CeilingLamps", hospital.site, lamps, {}, {}, Glowing()).GetComponent<Renderer>()->castShadows = false;
}

GameObject& DoorLeaf(const char* name, GameObject& entrance, float side) {
    const float width = kEntranceWidth / 2;
    // A leaf's origin is the middle of the doorway, with the leaf itself off to its side: for a
    // width of 0.75 the centre is at 0.375 or -0.375. At position zero the two leaves meet and the
    // doorway is shut.
    const Vec3 center{side * width / 2, kDoorHeight / 2, 0};
    MeshBuilder mesh;
    for (const float x : {0.025f, width - 0.025f})
        mesh.Box({side * x, center.y, 0}, {0.05f, kDoorHeight, 0.05f}, kSteel);
    for (const float y : {0.08f, 1.05f, kDoorHeight - 0.08f})
        mesh.Box({center.x, y, 0}, {width - 0.02f, 0.16f, 0.04f}, kTeal);
    GameObject& leaf = Prop(name, entrance, mesh);
    // A separate object, because glass needs a material of its own.
    Prop("Pane", leaf, mesh.Box(center, {width, kDoorHeight, 0.02f}, kWhite), {}, {}, Glazing());
    leaf.AddComponent<Collider>(Shape::Box({width, kDoorHeight, 0.06f}, center));
    return leaf;
}

void BuildEntrance(Hospital& hospital) {
    GymManager& gym = hospital.gym;
    GameObject& entrance = Node("Entrance", &hospital.site, {0, 0, kHall.max.y});
    // The area to interact with belongs to the entrance and not to a leaf, so it stays put when a
    // leaf moves.
    MakeInteractable(entrance, "door", Shape::Box({kEntranceWidth + 0.6f, kDoorHeight, 0.3f}, {0, kDoorHeight / 2, 0}));
    GameObject& track = Node("DoorTrack", &entrance, {0, 0, -0.18f});
    gym.DoorLeft = &DoorLeaf("DoorLeft", track, 1);
    gym.DoorRight = &DoorLeaf("DoorRight", track, -1);

    const auto bothWays = [&](const char* name, const char* text, Color color) -> GameObject& {
        GameObject& signs = Node(name, &entrance, {0, 2.7f, 0});
        Sign(signs, text, {0, 0, 0.14f}, 0, {1.3f, 0.4f}, color);
        Sign(signs, text, {0, 0, -0.14f}, 180, {1.3f, 0.4f}, color);
        return signs;
    };
    // The hospital starts closed: this pair of signs is hidden and the other one shows.
    gym.OpenSign = Hidden(bothWays("OpenSign", "OPEN", kGreen));
    gym.CloseSign = &bothWays("CloseSign", "CLOSED", kRed);

    MeshBuilder mesh;
    mesh.RoundedBox({0, 4.5f, 0.2f}, {8.4f, 1.4f, 0.3f}, 0.1f, kPaper)
        .Box({0, 0.005f, -1}, {2.2f, 0.01f, 1.3f}, kSlate);
    Prop("Facade", entrance, mesh);
    hospital.ui.facadeName = &Lettering(entrance, "", {-0.6f, 4.5f, 0.37f}, 0, 1.15f, kTeal);
    // Keeps a long name off the logo. Centred at -0.6, the name can reach from -4 to 2.8, and the
    // logo starts at about 2.83.
    hospital.ui.facadeName->maxWidth = 6.8f;
    GameObject& logo = Node("FacadeLogo", &entrance, {3.4f, 4.5f, 0.37f}, {0, 180, 0});
    hospital.ui.facadeLogo = logo.AddComponent<SpriteRenderer>(nullptr, Vec2(1.15f)).sharedMaterial;
}

/// Patients leave through a strip curtain that the player can neither pass nor see through.
void BuildExit(Hospital& hospital) {
    MeshBuilder mesh;
    constexpr int kStrips = 8;
    constexpr float kStrip = kExitWidth / kStrips;
    // Neighbouring strips sit 0.01 before and behind the middle, so each edge shows. The first is
    // centred at 0.1 - 0.8 = -0.7 and the last at 0.7, which fills the exit exactly.
    for (int i = 0; i < kStrips; ++i)
        mesh.Box({(static_cast<float>(i) + 0.5f) * kStrip - kExitWidth / 2, kDoorHeight / 2, i % 2 ? 0.01f : -0.01f},
                 {kStrip, kDoorHeight, 0.02f}, i % 2 ? Rgb(0xBFDDE8) : Rgb(0xA9CEDD));
    GameObject& curtain = Prop("ExitCurtain", hospital.site, mesh, {0, 0, kHall.min.y});
    curtain.layer = kWallLayer;
    curtain.AddComponent<Collider>(Shape::Box({kExitWidth, kDoorHeight, 0.1f}, {0, kDoorHeight / 2, 0}));
    curtain.AddComponent<Occluder>(Rect{{-kExitWidth / 2, 0}, {kExitWidth / 2, kDoorHeight}});
    Sign(curtain, "EXIT", {0, 2.6f, 0.14f}, 0, {0.8f, 0.3f}, kGreen);
}

/// Boards a wing up until its licence is bought. `yaw` faces the hall.
GameObject* Hoarding(Hospital& hospital, const char* name, const char* text, Vec3 position, float yaw) {
    MeshBuilder mesh;
    mesh.Box({0, 1.4f, 0}, {kWingOpening, 2.8f, 0.12f}, Rgb(0xE3C08C));
    // Twelve stripes of 0.3 make 3.6, the width of the opening. The count is written out, so a new
    // kWingOpening needs a new count here.
    for (int i = 0; i < 12; ++i)
        mesh.Box({(static_cast<float>(i) - 5.5f) * 0.3f, 0.9f, 0.06f}, {0.3f, 0.22f, 0.03f}, i % 2 ? kInk : kAmber);
    AddPadlock(mesh, {0, 1.3f, 0.1f});
    GameObject& wall = Prop(name, hospital.site, mesh, position, {0, yaw, 0});
    // The height of 2.8 repeats the top of the wing openings given in BuildWalls, and the two must
    // change together.
    wall.AddComponent<Occluder>(Rect{{-kWingOpening / 2, 0}, {kWingOpening / 2, 2.8f}});
    Sign(wall, text, {0, 2, 0.1f}, 0, {2.6f, 0.5f}, kSlate);
    wall.layer = kWallLayer;
    // Static, so that nobody is sent the way through it.
    wall.isStatic = true;
    wall.AddComponent<Collider>(Shape::Box({kWingOpening, 2.8f, kWallThickness}, {0, 1.4f, 0}));
    return &wall;
}

void Furnish(Hospital& hospital) {
    GameObject& site = hospital.site;
    for (const Vec2& at :
         {Vec2{-2, 8.3f}, {2, 8.3f}, {-5.5f, -5.4f}, {5.8f, -5.4f}, {-4.7f, 3.2f}, {-4.7f, -0.8f}, {11.7f, -5.3f}})
        PottedPlant(site, {at.x, 0, at.y});

    MeshBuilder mesh;
    mesh.Cone({}, {0, 0.9f, 0}, 0.32f, 0.4f, kGreen)
        .Cylinder({0, 0.9f, 0}, {0, 0.97f, 0}, 0.44f, kSlate)
        .Cylinder({0, 0.97f, 0}, {0, 0.975f, 0}, 0.34f, kInk);
    GameObject& bin = Prop("Bin", site, mesh, {-11.1f, 0, 8.1f});
    // Smaller than the box to interact with, which stands out 0.1 on every side of it.
    Obstacle(bin, {0, 0.5f, 0}, {0.7f, 1, 0.7f});
    MakeInteractable(bin, "Garbage", Shape::Box({0.9f, 1.2f, 0.9f}, {0, 0.6f, 0}));
    Sign(bin, "TRASH", {0, 1.6f, 0.76f}, 180, {0.9f, 0.3f}, kGreen);
    hospital.gym.TrashPos = Point("TrashPos", bin, kUp);

    // Posters along the back wall.
    for (const auto& [x, color] : {std::pair{-10.6f, kBlue}, {-5.5f, kAmber}, {5.8f, kRed}, {10.8f, kViolet}}) {
        // At sets the spot for all the pieces that follow, so the cross and the lines are placed
        // relative to their poster. The coloured sheet is 0.01 thicker than its frame and so shows
        // in front of it.
        mesh.At({x, 2, kHall.min.y + 0.11f}).Box({}, {0.9f, 1.1f, 0.04f}, kDarkWood).Box({}, {0.8f, 1, 0.05f}, color);
        AddCross(mesh, {0, 0.15f, 0.02f}, 0.45f, kPaper);
        mesh.Box({0, -0.24f, 0.02f}, {0.56f, 0.05f, 0.02f}, kPaper)
            .Box({0, -0.35f, 0.02f}, {0.4f, 0.05f, 0.02f}, kPaper);
    }
    Prop("Posters", site, mesh);
}

}  // namespace

void BuildBuilding(Hospital& hospital) {
    BuildWalls(hospital);
    BuildFloorAndRoof(hospital);
    BuildEntrance(hospital);
    BuildExit(hospital);
    // Uses the same centre as the gap that BuildWalls leaves for this wing, so the boards cover it
    // exactly.
    hospital.gym.GymWall = Hoarding(hospital, "GymWall", "EXPANSION", {kHall.min.x, 0, kExpansion.center().y}, 90);
    hospital.gym.PoolWall = Hoarding(hospital, "PoolWall", "THERAPY POOL", {kHall.max.x, 0, kPool.center().y}, 270);
    Furnish(hospital);
}

}  // namespace game
