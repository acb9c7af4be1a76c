#pragma once

#include "engine/render/MeshBuilder.h"

/// Each adds one object to a mesh. Held things have their grip at the origin and their working end along z.
namespace game::instruments {

eng::MeshBuilder& Paddle(eng::MeshBuilder& mesh);
eng::MeshBuilder& SprayCan(eng::MeshBuilder& mesh);
eng::MeshBuilder& Needle(eng::MeshBuilder& mesh);
eng::MeshBuilder& ReflexHammer(eng::MeshBuilder& mesh);
eng::MeshBuilder& Scalpel(eng::MeshBuilder& mesh);
eng::MeshBuilder& Saw(eng::MeshBuilder& mesh);
/// Has its axle along z.
eng::MeshBuilder& SawBlade(eng::MeshBuilder& mesh);
eng::MeshBuilder& Pill(eng::MeshBuilder& mesh);
eng::MeshBuilder& PillBottle(eng::MeshBuilder& mesh);
/// These two stand upright in the fist, along y.
eng::MeshBuilder& AirSpray(eng::MeshBuilder& mesh);
eng::MeshBuilder& Wrench(eng::MeshBuilder& mesh);
/// These three stick out of a patient: the origin is where they go in, and the rest lies along z.
eng::MeshBuilder& Thermometer(eng::MeshBuilder& mesh);
eng::MeshBuilder& Sword(eng::MeshBuilder& mesh);
eng::MeshBuilder& Plunger(eng::MeshBuilder& mesh);

}  // namespace game::instruments
