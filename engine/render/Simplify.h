#pragma once

#include "engine/render/Mesh.h"

namespace eng {

/// Fewer triangles over the mesh's own vertices, which stray from its surface by about `tolerance` at most.
std::vector<uint32_t> Simplify(const Mesh& mesh, float tolerance);

}  // namespace eng
