/*
 * Sends the worker to bought machines that are not repaired, spends a fixed time on each and
 * restores full health.
 */
#include "game/player/MechanicHandler.h"

#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"

namespace game {

using enum MechanicHandler::AnimationStateMechanic;

std::vector<Ref<GameObject>> MechanicHandler::Chores() const {
    std::vector<Ref<GameObject>> worn;
    for (const HospitalRoom* machine : GymManager::instance->PurchasedMachines)
        if (machine && !machine->isRepaired) worn.emplace_back(&machine->gameObject());
    return worn;
}

bool MechanicHandler::IsPending(const GameObject& machine) const {
    return !machine.GetComponent<HospitalRoom>()->isRepaired;
}

Routine MechanicHandler::Work(Ref<GameObject> machine) {
    SetAnimation(fix);
    co_await WaitForSeconds(kWorkSeconds);
    // The machine can be gone by the end of the wait, so the reference is tested only now.
    if (machine) machine->GetComponent<HospitalRoom>()->SetHealth(HospitalRoom::kFullHealth);
}

void MechanicHandler::SetAnimation(AnimationStateMechanic state) {
    // Clears both flags and the wrench first, so idle needs nothing more and no earlier pose
    // lingers.
    PutAway({"walk", "fix"}, {wrench});
    if (state == fix) Show(wrench);
    if (state != idle) animator->SetBool(state == fix ? "fix" : "walk", true);
}

}  // namespace game
