#pragma once

#include "game/scenes/kit/Kit.h"

namespace game {

class BrainSurgery;
class TableSurgery;
class TransplantSurgery;

/// A draped stand-in for the patient on the operating table: on its back, with the hips at the origin and the head
/// towards -z. The chest is left for each surgery to model. What is white and drawn in the surgery's `skin` or `hair`
/// takes on the patient's colour.
struct TableBody {
    /// The chest's place in `upperBody`.
    static inline const Vec3 kChest{0, 0.115f, -0.29f}, kChestSize{0.42f, 0.23f, 0.5f};
    /// The ring along which the crown comes off the head: its height and radius.
    static constexpr float kCutHeight = 0.095f, kCutRadius = 0.146f;

    /// Models the body on the surgery's object and hides it. The ray finds it within `target`.
    static TableBody Build(TableSurgery& surgery, PatientBodyParts part, Shape target);

    /// Bends at the hips.
    GameObject& upperBody;
    /// Has its middle at the origin and faces +z; `crown` closes it.
    GameObject& head;
    GameObject& crown;
};

/// Adds the surface that a line of (radius, height) points sweeps around y; it faces outwards where the line rises.
/// The arc is in degrees from +z towards -x.
MeshBuilder& AddTurned(MeshBuilder& mesh, const std::vector<Vec2>& line, Color color, float from = 0, float to = 360);

BrainSurgery& BuildBrainBody(GameObject& tableTop);
TransplantSurgery& BuildTransplantBody(GameObject& tableTop);

}  // namespace game
