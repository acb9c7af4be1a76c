#pragma once

#include "game/Common.h"

namespace game {

/// Where someone who uses a machine stands, and puts their hands and feet.
class machineIKHolder final : public Component {
public:
    Ref<Transform> root, rightHandTarget, leftHandTarget, rightFootTarget, leftFootTarget;
};

}  // namespace game
