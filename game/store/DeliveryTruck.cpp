/*
 * Runs the van through a cycle of waiting out of town, pulling up and driving off, steered by the
 * count of boxes still to be collected. Each box has a coroutine that polls it, and the one that
 * brings the count to zero sends the van away.
 */
#include "game/store/DeliveryTruck.h"

namespace game {
namespace {

constexpr float kOutOfTown = 70;

}  // namespace

void DeliveryTruck::Deliver(Package& box) {
    ++carringCount;
    StartCoroutine(AwaitPickUp(&box));
    // If the van is driving off, the raised count is enough: Park sees it and pulls up again.
    if (avaiable) PullUp();
}

Routine DeliveryTruck::AwaitPickUp(Ref<Package> box) {
    while (box && box->JustDelivered) co_await WaitForSeconds(0.5f);
    PickedUpPackage();
}

void DeliveryTruck::PickedUpPackage() {
    if (--carringCount <= 0) DriveTo(kOutOfTown, 5).SetEase(Ease::InQuad).OnComplete([this] { Park(); });
}

void DeliveryTruck::Park() {
    const Vec3 at = transform().localPosition();
    // The van leaves at z 70 and is put back at -70, so it next arrives from the other end, still
    // driving forwards.
    transform().SetLocalPosition({at.x, at.y, -kOutOfTown});
    Hide(particles);
    avaiable = true;
    // An order may have come in while it drove off.
    if (carringCount > 0) PullUp();
}

void DeliveryTruck::PullUp() {
    avaiable = false;
    DriveTo(0, 3).OnComplete([this] { Hide(particles); });
}

Tween& DeliveryTruck::DriveTo(float z, float seconds) {
    Show(particles);
    drive_.Kill();
    return drive_ = tween::LocalMove(transform(), Axis::Z, z, seconds);
}

}  // namespace game
