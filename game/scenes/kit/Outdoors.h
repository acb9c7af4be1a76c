#pragma once

#include "game/scenes/kit/Kit.h"

// The models that the hospital's grounds and the menu's backdrop share.
namespace game {

/// Adds an ambulance whose bonnet points along -z.
void AddAmbulance(MeshBuilder& mesh);
void AddTree(MeshBuilder& mesh, Vec3 foot);
/// Adds a ring of clouds around the origin.
void AddClouds(MeshBuilder& mesh);

}  // namespace game
