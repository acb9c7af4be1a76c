#pragma once

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/patients/PatientProblem.h"

namespace game {

class DialogueManager;
class HospitalRoom;
class IdleAnimationHandler;
class IKMovement;
struct WaitingSpots;

/// A patient, from the spawn point to the exit.
class Patient final : public Component {
public:
    using ActionOnReached = std::function<void()>;

    /// The animator's "idle" value for lying at rest.
    static constexpr float kLying = 0.8f;

    Patient();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetUp(); }
    void Update() override;

    // From arrival to the room: Patient.cpp.

    /// Picks the room and the problem and sets off for reception, or goes home when either is missing.
    /// Only the first call does anything, so whoever needs the result can call it.
    void SetUp();
    void Registered();
    HospitalRoom* AllottedRoom() const { return allottedRoom; }
    HospitalRoom* WaitingRoom() const { return waitingRoom; }
    HospitalRoom* RoomFound();
    /// The first bought waiting area that is not full.
    static HospitalRoom* FindAvailableChanging();
    void MoveToChangeRoom();
    void CheckRoomAvailable(RoomType roomType);
    void WaitingForCheckup();
    void CanStartExercise();
    bool isWaitingForCheckup() const { return customerLocation == CustomerLocation::WaitingForCheckup; }

    void WalkAnim() { Pose(0.5f, walk); }
    void IdleAnim() { Pose(0, 0); }
    void HeartAttackStart() { Pose(0, heartAttack); }
    /// Lies at rest.
    void Pos();

    // From the treatment to the exit: PatientCheckup.cpp.

    void ReadProblem();
    void StartPsychatrist();
    void CustomerAngry();
    void CustomerHappy();
    /// Takes one defibrillator shock.
    void HeartAttack() { _enumerator = StartCoroutine(Shock()); }
    void AfterHeartAttack();
    void StandFromLaying(bool phyco, float rotValue);
    void GlassStuck(bool squeze);
    /// Ends the check-up, once; the room is announced free `time` seconds later.
    void CheckupComplete(float time);
    /// Goes home, and is gone `wait` / 2 seconds after setting off.
    void CustomerDone(float wait);
    void MoaningSound();
    void ThanksSound();

    std::vector<Ref<HospitalRoom>> availablelist;
    Ref<Animator> animator;
    Ref<Transform> cashCounterTransform, moveOutTransform;
    Ref<NavMeshAgent> agent;
    Ref<IdleAnimationHandler> idleHandler;
    Ref<DialogueManager> dialogueManager;
    ActionOnReached actionOnReached;
    /// The part of the body that glows with a fever or a cut.
    Ref<Renderer> renderer;
    ClipPtr AngrySound;
    std::vector<ClipPtr> HappySound;
    CustomerLocation customerLocation = CustomerLocation::CounterBox;
    /// The head; its two blend shapes squeeze it into a glass.
    Ref<SkinnedMeshRenderer> MeshRenderer;
    Ref<PatientProblem> targetBodyPart;
    Ref<IKMovement> iKMovement;
    std::vector<Ref<PatientProblem>> bodyParts;
    Ref<HospitalRoom> allottedRoom, waitingRoom;
    /// The seat held in `waitingRoom`, which owns it.
    WaitingSpots* waitingSpots = nullptr;
    MedicalProblems problemsRequired = MedicalProblems::Fever;
    PatientBodyParts bodyPartRequired = PatientBodyParts::None;
    RoomType roomRequired = RoomType::Clinic;
    std::vector<ClipPtr> Moaning;
    /// Registered and paid.
    bool isSelected = false;
    std::vector<ClipPtr> thanksAudioClips;
    std::shared_ptr<const ProblemsPool> problemsData;
    Problem NonPhycoData;
    bool isMale = true;
    /// For the body that stands in for it on the operating table.
    Color skinColor = kWhite, hairColor = kWhite;
    // The animator's "idle" values for walking, queueing with a heart attack, sitting and the spasm.
    float walk = 0.5f;
    float idle = 0;
    float sitAnim = 0.7f;
    float heartAttack = 0.92f;
    Coroutine _enumerator;
    bool cured = false;
    bool readData = false;
    bool thankOneTime = false;
    bool canDetectDistance = false;
    bool calledOnce = false;
    /// The next moan.
    int counter = 0;

private:
    /// What a patient who is sent home passes to CustomerDone.
    static constexpr float kLeavingWait = 10;

    bool ChooseProblem();
    Vec3 QueuePlace() const;
    void MoveToCounter();
    void ReachedCounter();
    void MoveToMachine();
    void MoveToDestination(Vec3 point);
    void SitDown();
    void LieDown();
    void HandOverToSurgery();
    void Pose(float blend, float idleValue);
    void SitAnim() { Pose(0, sitAnim); }
    void OrignalLayDown(bool lay);

    Routine Shock();
    Routine ReleaseHead();
    Routine FinishCheckup(float time);
    void Depart(float wait);
    void DestroyPatient() { Destroy(&gameObject()); }
    static void DoLitter();
    void SweepAtDayEnd();

    bool setUp_ = false;
    Token roomFreed_ = 0;
    Token moan_ = 0;
};

}  // namespace game
