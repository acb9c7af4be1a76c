#pragma once

#include "game/core/HospitalRoom.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/hospital/FloorPlan.h"

// What the treatment rooms are furnished with.
namespace game {

/// A seated patient's hips are this far above the feet, so each bed stands this much higher than its step.
inline constexpr float kSeatHeight = 0.42f;
/// A bed's middle is this far behind the step on which its patient gets up.
inline constexpr float kBedSetBack = 0.65f;

/// The shell of a room. Its record sits on its equipment, which stands at `equipmentAt`.
HospitalRoom& BuildRoom(Hospital& hospital, const nlohmann::json& entry, const plan::Room& layout, Vec3 equipmentAt);
void AddMonitorCart(HospitalRoom& room);
/// Cupboards and a sink, with their back to -z.
void AddCupboards(HospitalRoom& room, Vec3 position, float yaw);
/// Puts up the bed in `mesh` with a step in front of it, at `step` and facing `yaw`; sets the room's patient points.
GameObject& PlaceBed(HospitalRoom& room, MeshBuilder& mesh, Vec3 step, float yaw);

void BuildTheatre(Hospital& hospital, const nlohmann::json& entry);

}  // namespace game
