#include "game/scenes/hospital/actors/TableBody.h"
#include "game/treatments/BrainSurgery.h"

namespace game {

BrainSurgery& BuildBrainBody(GameObject& tableTop) {
    auto& surgery = Node("BrainBody", &tableTop).AddComponent<BrainSurgery>();
    const TableBody body = TableBody::Build(surgery, PatientBodyParts::Head, Shape::Sphere(0.5f, {0, 0.16f, -0.7f}));
    MeshBuilder mesh;
    Prop("Gown", body.upperBody, mesh.RoundedBox(TableBody::kChest, TableBody::kChestSize, 0.1f, palette::kTeal));
    surgery.headcutting = &body.head.AddComponent<Headcutting>();
    return surgery;
}

}  // namespace game
