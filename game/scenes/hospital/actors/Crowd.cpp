/*
 * Builds the outdoor figures and the two daily shows. Two walkers pace the pavement, a boxing ring
 * holds two fighters and two onlookers, and a club corner holds a jockey and two dancers.
 * BuildCrowd creates the two managers first, because the builders store animators and show nodes
 * in them. It then queues clock events that call those managers by reference, so the managers must
 * live as long as the clock's events. Two switches decide whether a show's figures appear: the
 * show node, hidden at first, and a child node that OnlyInSight turns on and off by camera
 * position.
 */
#include "engine/render/Camera.h"
#include "game/patients/ClubHandler.h"
#include "game/patients/IKMovement.h"
#include "game/patients/NPCsManager.h"
#include "game/patients/machineIKHolder.h"
#include "game/scenes/figures/CrowdPoser.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/hospital/FloorPlan.h"

namespace game {
namespace {

using namespace palette;

// Hours of the day, so 17.5 is half past five. The painted signs name the opening hours in their
// own text and must be changed along with these.
constexpr float kBoutStarts = 10, kClubOpens = 13, kClubCloses = 17.5f;
// The canvas top: its box is centred at 0.28 and 0.04 thick, so it ends at exactly 0.3, where the
// boxers' feet are placed.
constexpr float kDeckHeight = 0.3f;

/// Switches figures off while they are behind the camera or it is in a treatment room, so they cost nothing.
class OnlyInSight final : public Component {
public:
    OnlyInSight(GameObject& figures, float radius) : figures_(&figures), radius_(radius) {}

    void LateUpdate() override {
        const Camera* camera = Camera::Current();
        if (!camera) return;
        const Transform& eye = camera->transform();
        // The dot product is the distance ahead of the camera along its view. With a radius of 4,
        // a place 3 behind still counts as ahead, since its figures may reach into view, but one 5
        // behind does not.
        const bool ahead = glm::dot(transform().position() - eye.position(), eye.forward()) > -radius_;
        // The floor plan is two-dimensional, so its y is compared with world z.
        const bool seen = ahead && eye.position().z > plan::kHall.min.y;
        if (seen != figures_->activeSelf()) figures_->SetActive(seen);
    }

private:
    Ref<GameObject> figures_;
    float radius_;
};

/// Walks its object along the pavement, and back again from beyond the hedges.
class Stroll final : public Component {
public:
    void Update() override {
        constexpr float kSpeed = 1.25f, kEnd = 26;
        // Heading is read from the rotation each frame, so turning the object round is all it
        // takes to send it back.
        const Vec3 ahead = transform().localRotation() * kForward;
        const Vec3 position = transform().localPosition() + ahead * kSpeed * Time::deltaTime();
        transform().SetLocalPosition(position);
        // Multiplying by the heading covers both ends: going towards +x it turns past 26, going
        // towards -x past -26. Once turned, the product is negative, so it can't flip again until
        // it nears the far end.
        if (position.x * ahead.x > kEnd) transform().SetLocalRotation(LookRotation(-ahead));
    }
};

/// The parent for figures that stand within `radius` of `place`.
GameObject& FiguresAt(GameObject& place, float radius) {
    GameObject& figures = Node("Figures", &place);
    // The component goes on the place and switches a child, so it isn't turned off together with
    // the figures it has to bring back.
    place.AddComponent<OnlyInSight>(figures, radius);
    return figures;
}

Figure Person(GameObject& figures, Vec3 position, float yaw, const Look& look) {
    return CrowdFigure(Node("Person", &figures, position, {0, yaw, 0}), look);
}

void BuildPassersBy(NPCsManager& crowd, GameObject& outdoors) {
    const std::tuple<Vec3, float, Look> walkers[] = {
        {{-9, 0, 17.2f}, 90, {false, Rgb(0xF6D0B0), Rgb(0x7A4A22), kAmber, Rgb(0x39385C)}},
        {{19, 0, 18.2f}, 270, {true, Rgb(0xC98F60), Rgb(0x20181A), kSlate, Rgb(0xC9B48A)}}};
    for (const auto& [position, yaw, look] : walkers) {
        GameObject& walker = Node("PasserBy", &outdoors, position, {0, yaw, 0});
        walker.AddComponent<Stroll>();
        // Stroll moves the outer node while sight switching affects the inner one, so a walker
        // keeps its progress while its figure is off.
        crowd.WalkingNPCs.push_back(Person(FiguresAt(walker, 2), {}, 0, look).animator);
    }
}

Ref<Animator> Boxer(GameObject& figures, float side, Color corner, Color skin) {
    // Side -1 gives z -0.52 and yaw 0, side 1 gives z 0.52 and yaw 180, so the two face each other
    // across the middle.
    const Figure boxer = Person(figures, {0, kDeckHeight, side * 0.52f}, 90 + side * 90,
                                {true, skin, Rgb(0x2E1E18), corner, kInk, true});
    for (const Figure::Joint hand : {Figure::kLeftHand, Figure::kRightHand})
        Prop("Glove", boxer[hand], MeshBuilder().Sphere({0, -0.04f, 0}, 0.09f, corner));
    return boxer.animator;
}

void BuildRing(Hospital& hospital, NPCsManager& crowd, GameObject& outdoors) {
    constexpr float kHalf = 1.5f;
    MeshBuilder mesh;
    mesh.Box({0, kDeckHeight / 2 - 0.04f, 0}, {3.3f, kDeckHeight + 0.04f, 3.3f}, kBlue)
        .Box({0, kDeckHeight - 0.02f, 0}, {3.1f, 0.04f, 3.1f}, kPaper);
    // Each pass turns the builder by a quarter, then adds one corner post and the three ropes of
    // one side, 3 long to reach from post to post.
    for (int side = 0; side < 4; ++side) {
        mesh.At({}, {0, 90 * side, 0}).Box({kHalf, 0.9f, kHalf}, {0.14f, 1.3f, 0.14f}, side % 2 ? kRed : kBlue);
        for (const float y : {0.7f, 1.05f, 1.4f})
            mesh.Box({0, y, kHalf}, {2 * kHalf, 0.04f, 0.04f}, y == 1.05f ? kPaper : kRed);
    }
    GameObject& ring = Prop("Ring", outdoors, mesh, {11.2f, 0, 11.6f}, {}, hospital.outdoors);
    Obstacle(ring, kUp, {3.3f, 2, 3.3f});
    Sign(ring, "BOXING 10 AM", {-0.4f, 2.5f, -2.47f}, 0, {2.2f, 0.5f}, kRed);

    // Starts hidden and is shown by the bout's clock event.
    crowd.FightingRing = Hidden(Node("FightingRing", &ring));
    GameObject& figures = FiguresAt(*crowd.FightingRing, 4);
    crowd.fightingNPCA = Boxer(figures, -1, kRed, Rgb(0xEDBB9A));
    crowd.fightingNPCB = Boxer(figures, 1, kBlue, Rgb(0x96633F));
    crowd.CheeringNPCs = {
        Person(figures, {2.1f, 0, 1.3f}, 240, {false, Rgb(0xE6BC90), Rgb(0xC4552A), kGreen, kSlate}).animator,
        Person(figures, {2.1f, 0, -1.3f}, 300, {true, Rgb(0xF2C6A0), Rgb(0xE8C766), kAmber, kInk}).animator};
}

/// The disc jockey dances with his hands on the decks.
Ref<Animator> DiscJockey(GameObject& corner, GameObject& figures) {
    // Stands where BuildClub puts the desk's box, so the hand targets at height 1.13 hover just
    // above the turntables, whose tops are at 1.03.
    GameObject& desk = Node("Decks", &corner, {0, 0, -1.5f});
    auto& decks = desk.AddComponent<machineIKHolder>();
    decks.root = Point("Root", desk, {0, 0, -0.5f});
    decks.leftHandTarget = Point("LeftHand", desk, {-0.3f, 1.13f, -0.08f});
    decks.rightHandTarget = Point("RightHand", desk, {0.3f, 1.13f, -0.08f});

    const Figure jockey = Person(figures, {}, 0, {true, Rgb(0x96633F), Rgb(0x1E1814), kPaper, kInk});
    GameObject& root = jockey.animator->gameObject();
    // World position and rotation are copied because the figure hangs under the figures node, not
    // under the desk.
    root.transform().SetPosition(decks.root->position());
    root.transform().SetRotation(decks.root->rotation());
    auto& hands = root.AddComponent<IKMovement>();
    hands.leftHandTarget = decks.leftHandTarget;
    hands.rightHandTarget = decks.rightHandTarget;
    return jockey.animator;
}

void BuildClub(Hospital& hospital, ClubHandler& club, GameObject& outdoors) {
    // The lights get a builder of their own because they use a separate material, which the club
    // handler also holds.
    MeshBuilder mesh, lights;
    mesh.Box({0, -0.03f, 0}, {3.5f, 0.06f, 5}, kInk)
        .Box({0, 0.5f, -1.5f}, {1.4f, 1, 0.5f}, kViolet)
        .Box({0, 2.7f, -2.3f}, {3.4f, 0.1f, 0.1f}, kSteel);
    for (const float side : {-1.f, 1.f}) {
        mesh.Box({side * 1.65f, 1.35f, -2.3f}, {0.1f, 2.7f, 0.1f}, kSteel)
            .Box({side * 1.25f, 0.7f, -1.7f}, {0.6f, 1.4f, 0.5f}, kSlate)
            .Cylinder({side * 0.33f, 1, -1.5f}, {side * 0.33f, 1.03f, -1.5f}, 0.2f, kInk);
        for (const float y : {0.4f, 1.f})
            mesh.Cylinder({side * 1.25f, y, -1.5f}, {side * 1.25f, y, -1.44f}, 0.22f, kInk);
    }
    for (int tile = 0; tile < 16; ++tile) {
        const int column = tile % 4, row = tile / 4;
        // Tiles are 0.74 wide at a pitch of 0.8, leaving gaps of 0.06. Columns run from -1.57 to
        // -1.57 + 2.4 + 0.74 = 1.57, so the floor is centred.
        const Vec2 corner = Vec2(column, row) * 0.8f + Vec2(-1.57f, -0.85f);
        // Raised slightly because the base's top lies at exactly 0, and surfaces in the same plane
        // would flicker.
        AddFloor(lights.At(kUp * 0.005f), {corner, corner + 0.74f}, (column + row) % 2 ? kWhite : Rgb(0x808080));
    }
    for (const float x : {-1.2f, -0.4f, 0.4f, 1.2f}) lights.Box({x, 2.54f, -2.25f}, {0.3f, 0.22f, 0.2f}, kWhite);
    lights.Box({0, 0.7f, -1.24f}, {1.2f, 0.14f, 0.02f}, kWhite);

    // It faces the path to the entrance.
    GameObject& corner = Prop("ClubCorner", outdoors, mesh, {-10, 0, 11.6f}, {0, 90, 0}, hospital.outdoors);
    Obstacle(corner, kUp, {3.5f, 2, 5});
    Sign(corner, "CLUB 1 PM", {0, 3.05f, -2.3f}, 0, {2.2f, 0.6f}, kViolet);
    // Must be set before the lights are built from it on the next line.
    club.mat = Glowing();
    Prop("ClubLights", corner, lights, {}, {}, club.mat);

    club.DancingNPCs = Hidden(Node("DancingNPCs", &corner));
    GameObject& figures = FiguresAt(*club.DancingNPCs, 4);
    club.MaleDancerNPC = {
        DiscJockey(corner, figures),
        Person(figures, {0.9f, 0, 0.6f}, -25, {true, Rgb(0xEDBB9A), Rgb(0x5A3A22), kAmber, kSlate}).animator};
    club.FemaleDancerNPC = {
        Person(figures, {-0.8f, 0, 1}, 20, {false, Rgb(0xE6BC90), Rgb(0x221C22), Rgb(0xE2607F), kPaper}).animator};
}

void Schedule(TimeManager& clock, const char* name, float hour, std::function<void()> action) {
    clock.events.push_back({name, hour});
    // The reference from back() is used at once and not kept, as a later push_back may move the
    // events.
    clock.events.back().Event.AddPersistent(std::move(action));
}

}  // namespace

void BuildCrowd(Hospital& hospital) {
    GameObject& outdoors = Node("Crowd", &hospital.site);
    auto& crowd = GameObject::Create("NPCsManager").AddComponent<NPCsManager>();
    auto& club = GameObject::Create("ClubHandler").AddComponent<ClubHandler>();
    BuildPassersBy(crowd, outdoors);
    BuildRing(hospital, crowd, outdoors);
    BuildClub(hospital, club, outdoors);

    // One show at a time keeps the figures few. Each starts on every hour it runs, for a game loaded halfway through.
    TimeManager& clock = hospital.clock;
    // Queues 10, 11 and 12. The strict comparison leaves 13 to the event that ends the bout.
    for (float hour = kBoutStarts; hour < kClubOpens; ++hour)
        Schedule(clock, "Bout", hour, [&crowd] { crowd.startFightingRing(); });
    Schedule(clock, "Bout over", kClubOpens, [&crowd] { Hide(crowd.FightingRing); });
    // Queues 13 to 17, with closing at 17.5. A start can thus come while the show is already
    // running, so StartClub has to cope with repeated calls.
    for (float hour = kClubOpens; hour < kClubCloses; ++hour)
        Schedule(clock, "Club", hour, [&club] { club.StartClub(); });
    Schedule(clock, "Club closes", kClubCloses, [&club] { club.CloseClub(); });
}

}  // namespace game
