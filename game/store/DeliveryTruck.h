#pragma once

#include "game/store/Package.h"

namespace game {

/// The van that pulls up with an order and leaves when every box is collected. Its parent's z runs along the street.
class DeliveryTruck final : public Component {
public:
    void Deliver(Package& box);
    void PickedUpPackage();

    void Start() override { Park(); }

    /// Waiting out of town.
    bool avaiable = true;
    /// The boxes still to be collected.
    int carringCount = 0;
    /// The exhaust.
    Ref<GameObject> particles;

private:
    void Park();
    void PullUp();
    Tween& DriveTo(float z, float seconds);
    Routine AwaitPickUp(Ref<Package> box);

    Tween drive_;
};

}  // namespace game
