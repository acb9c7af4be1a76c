/*
 * Takes a patient from setup to the start of the check-up. SetUp picks a room and a problem and
 * sends the patient to the counter; Registered then leads to the room or, if that is taken, to a
 * waiting seat, from which CheckRoomAvailable calls the patient on. Walks start in
 * MoveToDestination and Update notices the arrival: in the Room state it begins the check-up,
 * otherwise it runs actionOnReached, which therefore has to be set before the walk.
 */
#include "game/patients/Patient.h"

#include "game/core/CashCounterManager.h"
#include "game/core/EventManager.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/patients/IKMovement.h"
#include "game/patients/IdleAnimationHandler.h"
#include "game/patients/PatientManager.h"
#include "game/player/CameraRaycast.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/DialogueManager.h"
#include "game/treatments/TransplantSurgery.h"

namespace game {

Patient::Patient() {
    RegisterInvokable("IdleAnim", &Patient::IdleAnim);
    RegisterInvokable("DestroyPatient", &Patient::DestroyPatient);
}

void Patient::OnEnable() {
    // The callbacks capture this, so the tokens are kept for OnDisable to remove them by.
    roomFreed_ = EventManager::onCheckRoomAvailability.Add(this, [this](RoomType type) { CheckRoomAvailable(type); });
    moan_ = EventManager::_moan.Add(this, [this] { MoaningSound(); });
}

void Patient::OnDisable() {
    EventManager::onCheckRoomAvailability.Remove(roomFreed_);
    EventManager::_moan.Remove(moan_);
}

void Patient::SetUp() {
    if (std::exchange(setUp_, true)) return;
    if (dialogueManager) dialogueManager->patient = this;
    iKMovement = gameObject().GetComponent<IKMovement>();
    agent = gameObject().GetComponent<NavMeshAgent>();
    animator = gameObject().GetComponent<Animator>();
    idleHandler = gameObject().GetComponent<IdleAnimationHandler>();
    cashCounterTransform = GymManager::instance->CashCounterQueue;
    moveOutTransform = GymManager::instance->moveOutTransform;
    for (PatientProblem* part : bodyParts) {
        part->patient = this;
        Hide(part);
    }

    // RoomFound has to come first, because it also fetches the problemsData that ChooseProblem
    // reads.
    allottedRoom = RoomFound();
    if (allottedRoom && ChooseProblem()) return MoveToCounter();
    Log::Info("{} cannot be treated here and goes home", gameObject().name);
    allottedRoom = nullptr;
    CustomerDone(kLeavingWait);
}

HospitalRoom* Patient::RoomFound() {
    availablelist.clear();
    for (HospitalRoom* room : GymManager::instance->Machines)
        if (room->type == roomRequired && room->isPurchased) availablelist.emplace_back(room);
    // Occupied rooms are candidates too; Registered checks occupancy later and makes the patient
    // wait if needed.
    HospitalRoom* room = Random::Pick(availablelist);
    if (room) problemsData = PatientManager::Instance->FetchProblemData(roomRequired);
    return room;
}

bool Patient::ChooseProblem() {
    const bool psychiatric = roomRequired == RoomType::Psychiatrist;
    // Psychiatric patients use the head, whatever bodyPartRequired says.
    const PatientBodyParts wanted = psychiatric ? PatientBodyParts::Head : bodyPartRequired;
    const Ref<PatientProblem> part =
        FirstOf(bodyParts, [&](const PatientProblem* p) { return p->bodyPartType == wanted; });
    if (!part || !problemsData || problemsData->problems.empty()) return false;

    if (psychiatric) {
        // The data pointer stays null for this room type, so readers have to check the room before
        // they follow it.
        part->problem = {RoomType::Psychiatrist, nullptr};
        Show(part);
    } else {
        std::vector<Problem> candidates;
        for (const Problem& problem : problemsData->problems) {
            const auto& data = problem.problemData;
            if (data && data->bodyParts == bodyPartRequired && data->problem == problemsRequired)
                candidates.push_back(problem);
        }
        if (candidates.empty()) return false;
        NonPhycoData = Random::Pick(candidates);
        part->Init(NonPhycoData);
    }
    targetBodyPart = part;
    return true;
}

void Patient::Update() {
    // The remaining distance means little while a path is still being computed, hence the pending
    // test. The flag is cleared before the handler runs, since the handler may start another walk
    // that sets it again.
    if (canDetectDistance && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance) {
        canDetectDistance = false;
        if (customerLocation == CustomerLocation::Room)
            WaitingForCheckup();
        else
            CanStartExercise();
    }
    const GymManager& gym = *GymManager::instance;
    // At closing time, registered patients who are past the counter state may stay. One still
    // walking to a waiting seat keeps the counter state until arrival and so does not count as
    // admitted.
    const bool admitted = isSelected && customerLocation != CustomerLocation::CounterBox;
    if (gym.GymTimeEnded && !calledOnce && !admitted &&
        std::ranges::count(gym.CustomersSpawned, this, &Ref<Patient>::get) > 0)
        SweepAtDayEnd();
}

void Patient::CanStartExercise() {
    // A copy, since the action may set the next one.
    if (const ActionOnReached action = actionOnReached) action();
}

void Patient::MoveToDestination(Vec3 point) {
    // WaitingForCheckup and arrival actions disable or stop the agent, so both settings are
    // restored before a destination is given.
    agent->SetEnabled(true);
    agent->isStopped = false;
    canDetectDistance = true;
    WalkAnim();
    agent->SetDestination(point);
}

// Places are one unit apart along the world's forward axis: with three patients queued, the next
// stands three units from the counter's transform.
Vec3 Patient::QueuePlace() const {
    return cashCounterTransform->position() +
           kForward * static_cast<float>(CashCounterManager::Instance->CustomerQueue.size());
}

void Patient::MoveToCounter() {
    customerLocation = CustomerLocation::CounterBox;
    actionOnReached = [this] { ReachedCounter(); };
    MoveToDestination(QueuePlace());
}

void Patient::ReachedCounter() {
    // The queue may have changed during the walk.
    transform().SetPosition(QueuePlace());
    transform().SetRotation(cashCounterTransform->rotation());
    // Joins only after taking its place, because QueuePlace counts the patients already queued;
    // joining first would shift this one a unit too far.
    CashCounterManager::Instance->CustomerQueue.emplace_back(this);
    agent->isStopped = true;

    const bool clutchesChest = problemsRequired == MedicalProblems::HeartAttack;
    iKMovement->ikActive = clutchesChest || (problemsRequired == MedicalProblems::Cut && !isMale);
    Pose(0, clutchesChest ? idle : 0);
}

void Patient::Registered() {
    if (!allottedRoom || allottedRoom->isOccupied)
        MoveToChangeRoom();
    else
        MoveToMachine();
}

HospitalRoom* Patient::FindAvailableChanging() {
    return FirstOf(GymManager::instance->Machines, [](const HospitalRoom* area) {
        return area->type == RoomType::SittingArea && area->isPurchased && !area->isOccupied;
    });
}

void Patient::MoveToChangeRoom() {
    waitingRoom = FindAvailableChanging();
    waitingSpots = waitingRoom ? waitingRoom->SpotInRoom() : nullptr;
    // Room and seat are kept or dropped together, since CheckRoomAvailable takes a non-null
    // waitingRoom as proof that a seat is held.
    if (!waitingSpots) {
        waitingRoom = nullptr;
        return CustomerDone(kLeavingWait);
    }
    actionOnReached = [this] {
        transform().SetRotation(waitingRoom->transform().rotation());
        customerLocation = CustomerLocation::WaitingArea;
        idleHandler->SetEnabled(false);
        SitAnim();
    };
    MoveToDestination(waitingSpots->position->position());
}

void Patient::CheckRoomAvailable(RoomType roomType) {
    // The counter state is included because a patient on the way to a seat still has it; the
    // waitingRoom test then rules out those who are only queueing.
    const bool waiting =
        customerLocation == CustomerLocation::CounterBox || customerLocation == CustomerLocation::WaitingArea;
    if (!waiting || !waitingRoom || !allottedRoom || allottedRoom->isOccupied || allottedRoom->type != roomType) return;
    waitingRoom->LeaveRoom(*waitingSpots);
    MoveToMachine();
}

void Patient::MoveToMachine() {
    customerLocation = CustomerLocation::Room;
    // Arriving in the room does not run this; only CanStartExercise does.
    actionOnReached = [this] {
        agent->isStopped = true;
        agent->SetEnabled(false);
        transform().SetRotation(allottedRoom->transform().rotation());
        transform().SetPosition(allottedRoom->pos->position());
        if (allottedRoom->type == RoomType::Clinic) IdleAnim();
        for (GameObject* thing : allottedRoom->thingToOff) Hide(thing);
    };
    // Called as the walk starts, not on arrival, so the room's status changes while the patient is
    // still on the way.
    allottedRoom->RoomStatus(true);
    const bool toTheCouch = problemsRequired == MedicalProblems::HeartAttack || roomRequired == RoomType::Psychiatrist;
    MoveToDestination((toTheCouch ? allottedRoom->layingPos : allottedRoom->pos)->position());
}

void Patient::WaitingForCheckup() {
    customerLocation = CustomerLocation::WaitingForCheckup;
    canDetectDistance = false;
    // Left enabled, the handler would overwrite the "idle" value that holds the sitting or lying
    // pose.
    idleHandler->SetEnabled(false);
    // A running agent would compete with the tweens that place the patient on the seat or bed.
    agent->SetEnabled(false);
    // A player who watched the patient come in is offered the treatment without having to look away first.
    Ref<GameObject>& lookedAt = CameraRaycast::instance->lastHighlightedObject;
    if (lookedAt == &targetBodyPart->gameObject()) lookedAt = nullptr;
    const bool lies = roomRequired == RoomType::Surgery || roomRequired == RoomType::Psychiatrist ||
                      problemsRequired == MedicalProblems::HeartAttack;
    if (lies)
        LieDown();
    else
        SitDown();
}

void Patient::SitDown() {
    SitAnim();
    const Transform& seat = *allottedRoom->sitingPos;
    tween::Move(transform(), seat.position(), 0.1f).SetEase(Ease::OutBounce);
    tween::Rotate(transform(), seat.eulerAngles(), 0.1f).SetEase(Ease::OutBounce);
}

void Patient::LieDown() {
    iKMovement->ikActive = false;
    const Configs& configs = GymManager::instance->configs;
    const float height = roomRequired == RoomType::Psychiatrist ? configs.patientLayingHeightPsycatrist
                                                                : configs.patientLayingHeightClinic;
    const Transform& bed = *allottedRoom->layingCheckupPos;

    // The steps are declared in reverse: the patient first turns, then hops onto the bed, and
    // settles 0.2 seconds after landing. That last delay ignores the time scale.
    const auto settle = [this] {
        Pos();
        if (roomRequired == RoomType::Surgery) HandOverToSurgery();
    };
    const auto hop = [this, settle, height, onto = bed.position()] {
        OrignalLayDown(true);
        tween::Jump(transform(), onto, height, 1, 1).SetEase(Ease::Linear).OnComplete([this, settle] {
            tween::DelayedCall(*this, 0.2f, settle).SetUnscaled();
        });
    };
    tween::Rotate(transform(), bed.eulerAngles(), 0.1f).SetEase(Ease::Linear).OnComplete(hop);
}

void Patient::HandOverToSurgery() {
    if (!allottedRoom) return;
    // A player who waited in surgery mode at the empty table steps back.
    if (allottedRoom->transplantBody) allottedRoom->transplantBody->startSurgery->EndSurgery();
    // Starts at most one of the two bodies. The patient is hidden in either case, but if the other
    // body is already active, this one is neither shown nor initialised.
    const auto handTo = [this](auto* body, const Component* otherBody) {
        if (!body) return;
        Hide(this);
        if (otherBody && otherBody->gameObject().activeSelf()) return;
        Show(body);
        body->Init(*this, problemsRequired);
        body->problem = problemsRequired;
    };
    switch (problemsRequired) {
        case MedicalProblems::RemoveRubberDuck:
        case MedicalProblems::RemoveScrews:
        case MedicalProblems::BulletRemoval:
            handTo(allottedRoom->brainBody.get(), allottedRoom->transplantBody);
            break;
        case MedicalProblems::HeartTransplant:
            handTo(allottedRoom->transplantBody.get(), allottedRoom->brainBody);
            break;
        default:
            break;
    }
}

// A pose is the pair of values, so both are written each time. By default walking is 0.5 and 0.5,
// while sitting is 0 and 0.7.
void Patient::Pose(float blend, float idleValue) {
    animator->SetFloat("Blend", blend);
    animator->SetFloat("idle", idleValue);
}

void Patient::OrignalLayDown(bool lay) {
    if (lay) IdleAnim();
    animator->SetBool("LayDown", lay);
}

// Lowers the LayDown flag once the hop is over and lets the "idle" value alone hold the resting
// pose.
void Patient::Pos() {
    OrignalLayDown(false);
    Pose(0, kLying);
}

}  // namespace game
