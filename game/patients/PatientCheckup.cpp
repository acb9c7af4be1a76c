/*
 * Takes a patient from treatment to the exit, with the sounds, poses and room upkeep on the way.
 * StandFromLaying ends in CustomerHappy, which sets cured. CheckupComplete wears the room and
 * changes its status, then CustomerDone marks the patient as done and sends them off through
 * Depart, after thanks and a turn if cured is set. FinishCheckup drops the room pointers after a
 * delay. SweepAtDayEnd leaves through the same CustomerDone, but clears the rooms, queues and gym
 * flags itself.
 */
#include "engine/anim/Animation.h"
#include "game/core/CashCounterManager.h"
#include "game/core/EventManager.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/patients/IKMovement.h"
#include "game/patients/Patient.h"
#include "game/patients/PatientManager.h"
#include "game/player/CameraRaycast.h"
#include "game/player/GarbageHandler.h"
#include "game/player/WorkersManager.h"
#include "game/store/GymShopManager.h"
#include "game/treatments/Doctor.h"
#include "game/treatments/ToolTip.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kHeadShapes[] = {0, 1};
// How far from the couch a psychiatric patient steps after sitting up.
constexpr float kStepOffCouch = 0.4f;

void Say(const std::vector<ClipPtr>& lines) {
    SfxManager::instance->Play(Random::Pick(lines));
}

// Costs the room one point of health, the same as a finished check-up does in CheckupComplete.
void WearUnused(HospitalRoom& room) {
    for (GameObject* thing : room.thingToOff) Show(thing);
    room.SetHealth(room.health() - 1);
}

}  // namespace

// CameraRaycast calls this whenever its ray settles anew on the patient, so readData keeps the
// complaint to a single hearing. Psychiatric patients stay silent here, as OnProblem opens their
// dialogue instead.
void Patient::ReadProblem() {
    if (std::exchange(readData, true) || roomRequired == RoomType::Psychiatrist) return;
    if (const auto& data = targetBodyPart->problem.problemData) Say(isMale ? data->maleAudio : data->femaleAudio);
}

void Patient::StartPsychatrist() {
    iKMovement->ikActive = true;
    tween::LocalMove(*iKMovement->lookAtTarget, {-0.4f, 0, -0.5f}, 0.2f);
}

void Patient::CustomerAngry() {
    animator->SetTrigger("Angry");
    SfxManager::instance->Play(AngrySound);
}

void Patient::CustomerHappy() {
    // CustomerDone reads this flag to choose between thanks and a plain exit, so it must be set
    // before that call.
    cured = true;
    iKMovement->ikActive = false;
    animator->SetTrigger("Happy");
    Say(HappySound);
}

void Patient::MoaningSound() {
    // A stitch or a shock hurts only the patient being treated: the one whose problem the ray last rested on.
    if (!isWaitingForCheckup() || Moaning.empty() || CameraRaycast::instance->patientDetected != this) return;
    SfxManager::instance->Play(Moaning[counter]);
    // Wraps round to the first clip: with three clips the order is 0, 1, 2, 0.
    counter = (counter + 1) % static_cast<int>(Moaning.size());
}

void Patient::ThanksSound() {
    // CustomerDone sets this location just before it calls here; in the other order the thanks
    // would be dropped.
    if (customerLocation != CustomerLocation::CheckupComplete) return;
    Say(thanksAudioClips);
    PatientManager::Instance->patientThanked.Invoke();
}

Routine Patient::Shock() {
    PatientManager::Instance->docter->Shock();
    // The button stays off through both waits, 1.5 seconds in all, so a second press cannot start
    // an overlapping shock.
    UIManager::instance->defibrilationButton->interactable = false;
    co_await WaitForSeconds(0.75f);
    HeartAttackStart();
    co_await WaitForSeconds(0.75f);
    Pose(0, kLying);
    UIManager::instance->defibrilationButton->interactable = true;
}

void Patient::AfterHeartAttack() {
    StopCoroutine(_enumerator);
    // Shock enables the button only in its last line, which a routine stopped midway never
    // reaches.
    UIManager::instance->defibrilationButton->interactable = true;
    StandFromLaying(false, 0);
}

void Patient::StandFromLaying(bool phyco, float rotValue) {
    iKMovement->ikActive = false;
    SitAnim();
    Transform& body = transform();
    // The callbacks below hold a copy of this position, since allottedRoom may have been set to
    // null by the time they run.
    const Vec3 edge = allottedRoom->standUpPos->position();
    if (phyco) {
        tween::LocalMove(body, Axis::Y, edge.y, 0.1f);
        tween::LocalMove(body, Axis::X, edge.x, 0.1f);
    } else if (roomRequired == RoomType::Surgery) {
        tween::LocalMove(body, {body.localPosition().x, edge.y, edge.z}, 0.1f);
    } else if (roomRequired == RoomType::Clinic) {
        tween::LocalMove(body, edge, 0.1f);
    }

    tween::LocalRotate(body, {0, rotValue, 0}, 0.8f).OnComplete([this, phyco, edge] {
        if (!phyco) {
            CustomerHappy();
            return IdleAnim();
        }
        // Counted from the end of the first turn, the step takes 0.1 seconds, the idle pose comes
        // at 0.25, and the second turn runs from 0.6 to 0.95, when the walk starts. With edge.x at
        // 2 the step ends at 1.6.
        tween::LocalMove(transform(), Axis::X, edge.x - kStepOffCouch, 0.1f).OnComplete([this] { CustomerHappy(); });
        Invoke("IdleAnim", 0.25f);
        tween::LocalRotate(transform(), {0, -120, 0}, 0.35f).SetDelay(0.6f).OnComplete([this] { WalkAnim(); });
    });
}

void Patient::GlassStuck(bool squeze) {
    if (!squeze) {
        StartCoroutine(ReleaseHead());
        return;
    }
    for (const int shape : kHeadShapes) MeshRenderer->SetBlendShapeWeight(shape, 100);
}

Routine Patient::ReleaseHead() {
    for (const int shape : kHeadShapes) {
        // Drops one unit a frame from the 100 that GlassStuck set, so each shape takes 100 frames,
        // about 1.7 seconds at 60 frames a second. The second shape stays fully squeezed until the
        // first is back at 0.
        for (int weight = 99; weight >= 0; --weight) {
            MeshRenderer->SetBlendShapeWeight(shape, static_cast<float>(weight));
            co_await NextFrame();
        }
        co_await WaitForSeconds(0.2f);
    }
}

void Patient::CheckupComplete(float time) {
    // A second report of the same cure must not wear the room again, or free it under the next patient.
    if (customerLocation == CustomerLocation::CheckupComplete) return;
    allottedRoom->SetHealth(allottedRoom->health() - 1);
    allottedRoom->RoomStatus(false);
    // Sets the location that the guard above tests, so this has to happen before the method
    // returns.
    CustomerDone(kLeavingWait);
    StartCoroutine(FinishCheckup(time));
}

Routine Patient::FinishCheckup(float time) {
    co_await WaitForSeconds(time);
    // Raised before the pointers are cleared, so during the event this patient still refers to the
    // room.
    EventManager::OnCheckRoomsAvailability(roomRequired);
    allottedRoom = waitingRoom = nullptr;
    DoLitter();
}

void Patient::DoLitter() {
    GarbageHandler::Instance->PlaceLitter();
}

void Patient::CustomerDone(float wait) {
    PatientManager::Instance->toolTip->HideDialogue();
    customerLocation = CustomerLocation::CheckupComplete;
    if (targetBodyPart) targetBodyPart->DisableCollider();
    if (!cured) return Depart(wait);
    if (!std::exchange(thankOneTime, true)) ThanksSound();
    // A cured patient sets off 1.2 seconds later than an uncured one: a delay of 1 second, then a
    // turn of 0.2.
    tween::LocalRotate(transform(), {0, 70, 0}, 0.2f).SetEase(Ease::Linear).SetDelay(1).OnComplete([this, wait] {
        Depart(wait);
    });
}

void Patient::Depart(float wait) {
    // Cleared before the move, so that an action meant for an earlier destination is not left over
    // for the exit.
    actionOnReached = nullptr;
    MoveToDestination(moveOutTransform->position());
    std::erase(GymManager::instance->CustomersSpawned, this);
    // Half the wait counts from the departure: a wait of 10 destroys the patient 5 seconds after
    // they set off.
    Invoke("DestroyPatient", wait * 0.5f);
}

void Patient::SweepAtDayEnd() {
    GymManager& gym = *GymManager::instance;
    // This also ends a pending FinishCheckup, which is why the room pointers are cleared further
    // down.
    StopAllCoroutines();
    CustomerDone(kLeavingWait);
    for (Worker* worker : WorkersManager::instance->workers())
        if (worker->gameObject().activeSelf()) worker->StopWork();
    gym.isGymReallyOpen = false;

    if (allottedRoom) WearUnused(*allottedRoom);
    if (waitingRoom) {
        WearUnused(*waitingRoom);
        waitingRoom->LeaveRoom(*waitingSpots);
    }
    allottedRoom = waitingRoom = nullptr;
    for (const HospitalRoom* machine : gym.Machines)
        if (auto* clips = machine->Model->GetComponent<Animation>()) clips->Stop("Anim");
    if (CashCounterManager::Instance) CashCounterManager::Instance->CustomerQueue.clear();
    if (GymShopManager::Instance) GymShopManager::Instance->CustomerQueue.clear();

    calledOnce = true;
    gym.StartedcalledOnce = false;
    iKMovement->ikActive = false;
}

}  // namespace game
