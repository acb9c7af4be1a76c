/*
 * Runs the register, where the player sends the patient at the front of CustomerQueue to the right
 * room. StartRegister switches to the counter camera and starts checkCustomer, which waits for a
 * patient and shows the complaint. SelectSubsciption judges the chosen room, Accept takes the fee,
 * and ClearCustomer, a second later, removes the patient and starts checkCustomer again. The
 * patient's isSelected flag marks the time between paying and leaving the queue.
 */
#include "game/core/CashCounterManager.h"

#include "engine/platform/Services.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/core/RoomPurchase.h"
#include "game/core/TimeManager.h"
#include "game/patients/Patient.h"
#include "game/services/BBInitializer.h"
#include "game/store/AchievementManager.h"
#include "game/store/DailyMissionsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Does nothing at other steps, so the register can call it on each use.
void ContinueTutorialAt(int step) {
    if (TutorialManager::IsAt(step)) TutorialManager::instance->Continue();
}

}  // namespace

void CashCounterManager::Start() {
    UIManager::instance->LeaveCounter->onClick.Add(this, [this] { CloseRegister(); });
    Show(TouchProtection);
    updateMemberShip();
}

void CashCounterManager::updateMemberShip() {
    for (RoomPurchase* card : membershipButtons) card->CheckRoomAvailability();
}

void CashCounterManager::Update() {
    Show(WaitingScreen, CustomerQueue.empty());
    const GymManager& gym = *GymManager::instance;
    const float hour = TimeManager::TimeOfDay();
    // Closes to new customers half an hour early: with hours of 9 to 17, this holds from 9 until
    // just before 16.5.
    const bool open = hour >= gym.ShopOpenTime && hour < gym.ShopCloseTime - 0.5f;
    NextCustomerTimer->term = open ? "waiting for customers" : "shop closed";
    Show(SkipWaitButton, open && gym.CanSkipCustomerWait());
    // The end of the day can empty the queue under the bubble; the next arrival needs a fresh one.
    if (CustomerQueue.empty() && PopUpMessage->activeSelf()) {
        // Hiding it also makes the condition false, so one routine is started rather than one per
        // frame.
        Hide(PopUpMessage);
        StartCoroutine(checkCustomer());
    }
}

void CashCounterManager::StartRegister() {
    UIManager& ui = *UIManager::instance;
    Show(ui.LeaveCounter);
    Hide(ui.HygieneMeter);
    Hide(ui.FPController);
    Hide(ui.PlayerCanvas);
    ui.ChangeCanvasCamera(CounterCamera->GetComponent<Camera>());
    Show(CounterCamera);
    Zoom(false);
    SfxManager::instance->CounterOpen();
    StartCoroutine(checkCustomer());
    Hide(TouchProtection);
    ContinueTutorialAt(16);
    Hide(ui.pauseButton);
}

void CashCounterManager::CloseRegister() {
    UIManager& ui = *UIManager::instance;
    Show(ui.FPController);
    Hide(ui.LeaveCounter);
    ui.ChangeCanvasCamera(ui.FpsCam);
    Hide(CounterCamera);
    // Hides the close-up and both zoom buttons directly, since Zoom(false) would show the
    // ZoomButton again.
    Hide(ZoomedCamera);
    Hide(ui.ZoomButton);
    Hide(ui.UnZoomButton);
    Show(TouchProtection);
    Hide(PopUpMessage);
    Hide(ui.PurchasePanel);
    // Ends a checkCustomer that is still waiting; StartRegister starts its own, and two would
    // otherwise run side by side.
    StopAllCoroutines();
    Show(ui.PlayerCanvas);
    Show(ui.HygieneMeter);
    Show(ui.pauseButton);
    ContinueTutorialAt(BBInitializer::NewTutorialAB == 1 ? 18 : 15);
}

void CashCounterManager::Zoom(bool in) {
    // The register's widgets need the counter camera, so the close-up draws in its place without hiding it.
    Show(ZoomedCamera, in);
    Show(UIManager::instance->ZoomButton, !in);
    Show(UIManager::instance->UnZoomButton, in);
}

// Polls once a second, shows one patient and ends, so each further patient needs a new start.
Routine CashCounterManager::checkCustomer() {
    while (CustomerQueue.empty()) co_await WaitForSeconds(1);
    for (RoomPurchase* card : membershipButtons) card->IfLevelUp();
    const Patient& first = *CustomerQueue.front();
    // The problem data is read only for patients who do not need the psychiatrist, who get a fixed
    // complaint.
    ShowTerm(*popUpText, first.roomRequired == RoomType::Psychiatrist ? "Something wrong with my head"
                                                                      : first.NonPhycoData.problemData->problemText);
    ShowTerm(*roomText, ToString(first.allottedRoom->type));
    Show(popUpText);
    Show(PopUpMessage);
}

void CashCounterManager::SelectSubsciption(int i) {
    if (CustomerQueue.empty()) return;
    Patient& patient = *CustomerQueue.front();
    // Reopening the register lifts the touch protection while a paid patient is still in front.
    if (patient.isSelected) return;

    SfxManager& sfx = *SfxManager::instance;
    // The button's number is cast straight to RoomType, so the two must keep the same numbering.
    if (static_cast<RoomType>(i) != patient.allottedRoom->type) {
        // While a sound is playing, a wrong choice is ignored, so quick repeated taps do not anger
        // the patient each time.
        if (sfx.audioSource->isPlaying()) return;
        patient.CustomerAngry();
        patientAngered.Invoke();
        sfx.Play(sfx.error);
        Haptics::Get().Refuse();
    } else if (GymManager::instance->IsRoomAvailable() || !patient.allottedRoom->isOccupied) {
        Accept(patient);
    } else {
        GymManager::instance->CounterMessage(sfx.PlayRandomCounterSounds());
        Haptics::Get().Refuse();
    }
}

// Expects membershipButtons to hold a card for the allotted room's type, as the fee is read from
// it unchecked.
void CashCounterManager::Accept(Patient& patient) {
    const Ref<RoomPurchase> card =
        FirstOf(membershipButtons, [&](const RoomPurchase* c) { return c->room->type == patient.allottedRoom->type; });
    LevelUpManager::instance->AddXp(BBInitializer::TaskReward);
    SfxManager::instance->PurchaseSound();
    GymManager::SetCash(GymManager::Cash() + static_cast<float>(card->fee));
    // From here on SelectSubsciption ignores this patient, so the fee is not charged twice before
    // ClearCustomer runs.
    patient.isSelected = true;
    UIManager::CustomersPerDay += 1;
    UIManager::CustomersPerLevel += 1;
    Haptics::Get().Pop();
    Show(TouchProtection);
    DailyMissionsManager::instance->AddProgress(TaskType::AttendCustomer);
    AchievementManager::instance->AddProgress(AchievementType::CustomerAttended, 1);
    // Called by name, so the string has to follow if the method is renamed.
    Invoke("ClearCustomer", 1);
}

void CashCounterManager::ClearCustomer() {
    // LeaveCounter is visible just while the register is open; after it closes, the protection
    // stays up.
    if (UIManager::instance->LeaveCounter->gameObject().activeSelf()) Hide(TouchProtection);
    // The queue may have changed during the delay, and a patient who has not paid must not be
    // removed.
    if (CustomerQueue.empty() || !CustomerQueue.front()->isSelected) return;
    // Held here because erasing the front entry makes the next patient the front.
    const Ref<Patient> registered = CustomerQueue.front();
    CustomerQueue.erase(CustomerQueue.begin());
    registered->Registered();

    const Transform& head = *GymManager::instance->CashCounterQueue;
    // The new front patient moves to the head of the queue, the third to two steps of kForward
    // from it.
    for (float place = 0; Patient * patient : CustomerQueue) {
        patient->transform().SetRotation(head.rotation());
        tween::Move(patient->transform(), head.position() + kForward * place++, 0.5f);
    }
    ContinueTutorialAt(BBInitializer::NewTutorialAB == 1 ? 17 : 15);
    // Were the bubble left up over an empty queue, Update would start a second checkCustomer
    // beside this one.
    Hide(PopUpMessage);
    StartCoroutine(checkCustomer());
}

}  // namespace game
