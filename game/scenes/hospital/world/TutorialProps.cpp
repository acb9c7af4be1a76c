/*
 * Sets out what the tutorial points at and hands it to the tutorial manager: arrows, the sale
 * board, mess with look-alikes, the broom and the spray. Most of it starts hidden, to be shown
 * when needed. The doors, signs and first patient point are taken from the gym manager, so those
 * and the clinic marker have to exist before this runs.
 */
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/core/HospitalRoom.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Instruments.h"

namespace game {
namespace {

using namespace palette;

/// An arrow that hovers over what the tutorial points at, bobbing so that it catches the eye.
GameObject& Pointer(const char* name, GameObject& parent, Vec3 position) {
    MeshBuilder mesh;
    // The cone has no radius at the origin and widens upwards, so the arrow points down and its
    // tip rests at `position`.
    mesh.Cone({0, 0, 0}, {0, 0.36f, 0}, 0, 0.22f, kAmber).Cylinder({0, 0.36f, 0}, {0, 0.8f, 0}, 0.07f, kAmber);
    GameObject& arrow = *Hidden(Node(name, &parent, position));
    GameObject& model = Prop("Arrow", arrow, mesh, {}, {}, Glowing());
    model.GetComponent<MeshRenderer>()->castShadows = false;
    // Only the child model moves, 0.3 up and back in 1.2 seconds without end. The parent returned
    // to the caller keeps its place and can be hidden or shown freely.
    tween::LocalMove(model.transform(), Axis::Y, 0.3f, 0.6f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    return arrow;
}

GameObject& ForSaleBoard(GameObject& site, Vec3 position) {
    MeshBuilder mesh;
    // The posts stand behind the board, where they hide none of its lettering.
    for (const float x : {-0.75f, 0.75f}) mesh.Box({x, 0.8f, -0.13f}, {0.09f, 1.6f, 0.09f}, kWood);
    mesh.Box({0, 1.45f, -0.06f}, {1.9f, 1, 0.05f}, kPaper).Box({0, 1.92f, -0.03f}, {1.9f, 0.08f, 0.04f}, kRed);
    GameObject& board = Prop("ForSaleBoard", site, mesh, position);
    Lettering(board, "FOR SALE", {0, 1.62f, -0.02f}, 0, 0.34f, kRed);
    Lettering(board, "HOSPITAL  $10,000", {0, 1.26f, -0.02f}, 0, 0.16f, kInk);
    // The ray looks for the name; the board has no other use.
    GameObject& face = Node("GymForSale", &board, {0, 1.2f, 0});
    MakeInteractable(face, "ForSale", Shape::Box({1.9f, 1.6f, 0.3f}));
    return board;
}

/// The tutorial's mess from a mess template, at floor spots; the look-alikes cannot be touched.
GameObject& Mess(const char* name, GameObject& site, const char* prefab, std::initializer_list<Vec2> spots, bool real) {
    GameObject& group = *Hidden(Node(name, &site));
    for (const Vec2& at : spots) {
        GameObject& piece = Instantiate(prefab, {at.x, kFloorLevel, at.y}, {}, &group);
        if (real) continue;
        piece.tag = "Untagged";
        // The collider is used without a null test, so each template passed in with `real` false
        // needs one on its root object.
        piece.GetComponent<Collider>()->SetEnabled(false);
    }
    return group;
}

GameObject& PickUp(const char* name, const char* tag, GameObject& site, MeshBuilder& mesh, Vec3 position, Vec3 pose) {
    GameObject& thing = *Hidden(Prop(name, site, mesh, position, pose));
    // The box is far wider than the thing itself, such as a broom handle of 0.018 radius, so that
    // it is easy to aim at. It belongs to the posed object and tilts with it.
    MakeInteractable(thing, tag, Shape::Box({0.6f, 1.3f, 0.6f}, {0, 0.65f, 0}));
    FloorShadow(thing, {}, Vec2(0.6f));
    return thing;
}

}  // namespace

void BuildTutorialProps(Hospital& hospital) {
    TutorialManager& tutorial = hospital.tutorial;
    GymManager& gym = hospital.gym;
    GameObject& site = hospital.site;
    // The plan is flat, so its y is the world's z. Adding to `door` goes outside, and subtracting
    // from it comes back into the hall.
    const float door = plan::kHall.max.y;

    tutorial.playerStart = Point("TutorialStart", site, {0.8f, 0.02f, door + 6.6f}, 190);
    tutorial.ForSaleBoard = Hidden(ForSaleBoard(site, {-3.6f, 0, door + 2.4f}));
    tutorial.SaleBoardPointer = &Pointer("SaleBoardPointer", site, {-3.6f, 2.3f, door + 2.4f});
    tutorial.DoorPointer = &Pointer("DoorPointer", site, {0, 3.3f, door + 0.7f});
    tutorial.CounterPointer = &Pointer("CounterPointer", site, {0, 3.3f, -2.4f});
    tutorial.DoorLeft = gym.DoorLeft;
    tutorial.DoorRight = gym.DoorRight;
    tutorial.OpenSign = gym.OpenSign;
    tutorial.CloseSign = gym.CloseSign;

    // Both versions of the mess share these spots, so a look-alike stands just where its real
    // piece does. The lists have to be initialised directly from the braces, which keeps their
    // arrays alive to the end of the function.
    const std::initializer_list<Vec2> bags = {{-8.2f, 6.2f}, {-9.3f, 3}, {5.8f, 5.2f}};
    const std::initializer_list<Vec2> prints = {{-0.9f, 7.7f}, {0.9f, 6.4f}, {-0.6f, 4.9f}};
    tutorial.TrashBags = &Mess("TutorialBags", site, "GarbageBag", bags, true);
    tutorial.DummyTrashBags = &Mess("LookAlikeBags", site, "GarbageBag", bags, false);
    tutorial.Footprints = &Mess("TutorialFootprints", site, "TutorialPrints", prints, true);
    tutorial.DummyFootprints = &Mess("LookAlikeFootprints", site, "TutorialPrints", prints, false);
    tutorial.Smell = Hidden(Instantiate("Smell", {-7.6f, kFloorLevel + 1.1f, 0.4f}, {}, &site));

    MeshBuilder mesh;
    // The broom is modelled upright from its head. Tilting it by 14 degrees carries the top of the
    // 1.25 handle about 0.3 towards +z, from 0.42 to roughly 0.12 short of the wall line.
    mesh.Cylinder({0, 0.12f, 0}, {0, 1.25f, 0}, 0.018f, kWood).Box({0, 0.08f, 0}, {0.42f, 0.1f, 0.09f}, kRed);
    for (int tuft = 0; tuft < 8; ++tuft)
        mesh.Box({static_cast<float>(tuft) * 0.05f - 0.175f, 0.02f, 0}, {0.045f, 0.06f, 0.06f}, Rgb(0xF5D470));
    // Leaning on the front wall.
    tutorial.Broom = &PickUp("BroomPickUp", "Broom", site, mesh, {3.6f, 0, door - 0.42f}, {14, 0, 0});
    // A stool holds the bottle up where it can be seen.
    mesh.RoundedBox({0, 0.3f, 0}, {0.34f, 0.6f, 0.34f}, 0.04f, kSteel);
    // The stool is 0.6 high, so the bottle starts at its top.
    instruments::AirSpray(mesh.At({0, 0.6f, 0}));
    tutorial.Spray = &PickUp("SprayPickUp", "Spray", site, mesh, {-3.6f, 0.02f, door - 0.45f}, {});

    GameObject& clinic = *site.FindChild("ClinicMarker");
    tutorial.Clinic = &clinic;
    // `Pointer` returns its arrow hidden. This one is switched on at once and from then on shows
    // whenever its marker does.
    Pointer("ClinicPointer", clinic, {0, 1.4f, 0}).SetActive(true);
    const HospitalRoom* first =
        FirstOf(gym.Machines, [](const HospitalRoom* room) { return room->type == RoomType::Clinic && room->Id == 0; });
    // Without a clinic room of id 0 among the machines, `patient` keeps the value it had.
    if (first) tutorial.patient = first->pos;
}

}  // namespace game
