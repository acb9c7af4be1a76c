#include "game/scenes/hospital/actors/TableBody.h"
#include "game/treatments/TransplantSurgery.h"

namespace game {

TransplantSurgery& BuildTransplantBody(GameObject& tableTop) {
    auto& surgery = Node("TransplantBody", &tableTop).AddComponent<TransplantSurgery>();
    const TableBody body = TableBody::Build(surgery, PatientBodyParts::Body, Shape::Sphere(0.35f, TableBody::kChest));
    MeshBuilder mesh;
    Prop("Gown", body.upperBody, mesh.RoundedBox(TableBody::kChest, TableBody::kChestSize, 0.1f, palette::kTeal));
    return surgery;
}

}  // namespace game
