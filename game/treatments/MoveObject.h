#pragma once

#include "game/Common.h"

namespace game {

/// The fever cure's thermometer and tablet, on their way to the patient. Its object must stand at the world's origin.
class MoveObject final : public Component {
public:
    static constexpr float kThermometerSeconds = 2;

    void MoveThermometer(Transform& target);
    void MoveTablet(const Transform& target);

    void Start() override { startThermometerPosition = thermometer->localPosition(); }

    Ref<Transform> thermometer, tablet;
    Vec3 startThermometerPosition{0};
};

}  // namespace game
