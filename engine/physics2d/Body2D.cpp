/*
 * Keeps a round body in the 2D world while enabled, and copies its position back each update,
 * leaving z alone.
 */
#include "engine/physics2d/Body2D.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace eng {

void Body2D::OnEnable() {
    Physics2D::Get().Add(*this);
}

void Body2D::OnDisable() {
    Physics2D::Get().Remove(*this);
}

void Body2D::Update() {
    transform().SetPosition({Physics2D::Get().PositionOf(*this), transform().position().z});
}

}  // namespace eng
