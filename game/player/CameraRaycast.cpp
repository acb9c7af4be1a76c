/*
 * Casts a ray from the middle of the screen each frame and offers the player what fits the object
 * it meets. Update acts only when the object changes: OnProblem handles a patient's body part,
 * Offer binds a button or picks a tool for other things, and OnNothing withdraws it all when the
 * ray finds no target. lastHighlightedObject carries the current target from frame to frame, while
 * patientDetected outlives it for the treatment code.
 */
#include "game/player/CameraRaycast.h"

#include "engine/platform/Application.h"
#include "game/core/CashCounterManager.h"
#include "game/core/GymManager.h"
#include "game/patients/Fov_Controller.h"
#include "game/patients/Patient.h"
#include "game/patients/PatientManager.h"
#include "game/player/GarbageHandler.h"
#include "game/player/PlayerManager.h"
#include "game/player/ToolHandler.h"
#include "game/store/GymShopManager.h"
#include "game/store/Package.h"
#include "game/store/RackItem.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/DialogueManager.h"
#include "game/treatments/Doctor.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kTutorialDoorStep = 5;
constexpr int kTutorialCounterStep = 16;
constexpr float kHoldMargin = 0.1f;

/// Shows the button with one action, which does nothing once `subject` is gone.
void Bind(Button* button, const GameObject& subject, std::function<void()> action) {
    // The same few buttons serve many objects, so without this a press would also run the actions
    // of objects seen earlier.
    button->onClick.RemoveAllListeners();
    button->onClick.Add(&subject, std::move(action));
    Show(button);
}

/// The step at which the tutorial waits for the player to use a thing of that name or tag, or -1.
int TutorialStepOf(const GameObject& object) {
    if (object.name == "GymForSale") return 3;
    if (object.tag == "Broom") return 7;
    if (object.tag == "Spray") return 10;
    return -1;
}

/// Takes the lesson's step from the Use button. The button goes with the step, and the ray offers afresh what
/// the next step allows, even while the view stays where it was.
void TakeStep(int step) {
    TutorialManager::ContinueAt(step);
    Hide(UIManager::instance->interactButton);
}

// Update and Offer share this test, so the counter held back during the tutorial is exactly the
// one that Offer would bind.
bool IsFreeCounter(const GameObject& object) {
    return object.tag == "CashCounter" && !PlayerManager::instance->HoldingSomthing &&
           !TutorialManager::instance->BlockCounter;
}

/// A machine's collider hides the smell inside it, so the machine stands for its smell until that is gone.
GameObject& SubjectOf(GameObject& hit) {
    GameObject* smell = hit.tag == "machine" ? GarbageHandler::Instance->SmellOn(hit) : nullptr;
    return smell ? *smell : hit;
}

}  // namespace

void CameraRaycast::Start() {
    // A camera that is already assigned is kept.
    if (!mainCamera) mainCamera = Camera::Main();
    Hide(UIManager::instance->interactButton);
}

void CameraRaycast::Update() {
    const Ray gaze = mainCamera->ScreenPointToRay(Application::screenSize() / 2);
    // What the ray rests on is let go only a clear margin past the reach, so that the bob of the view cannot.
    const auto hit = Physics::Raycast(gaze, rayDistance + kHoldMargin, interactableLayer | wallLayer);
    // Walls are part of the cast, so one standing in front of an object is hit first and hides it.
    if (!hit || MaskOf(hit->collider->gameObject().layer) & wallLayer) return OnNothing();
    GameObject& object = SubjectOf(hit->collider->gameObject());
    // This test has to come before the one for distance. At a reach of 2, an object 2.05 away is
    // kept if it was already the target, but is not taken up as a new one.
    if (lastHighlightedObject == &object) return;
    if (hit->distance > rayDistance) return OnNothing();
    // Recorded before anything is offered, so the work below runs once per target and not in every
    // frame.
    lastHighlightedObject = &object;

    if (auto* part = object.GetComponent<PatientProblem>()) {
        OnProblem(*part);
    } else if (IsFreeCounter(object) && GymManager::instance->IsTutorial &&
               TutorialManager::instance->step < kTutorialCounterStep) {
        // Up to step 15 of the tutorial a free counter gets no button, and the early return leaves
        // the action buttons as they were.
        objectDetected = false;
        return;
    } else if (Offer(object)) {
        objectDetected = false;
    }
    UIManager::instance->AllActionbuttons(true);
}

// Runs in every frame without a target, not just the first, so whatever is added here must bear
// being repeated.
void CameraRaycast::OnNothing() {
    UIManager& ui = *UIManager::instance;
    for (Button* button :
         {ui.sitButton, ui.procedureButton, ui.interactButton, ui.PickupButton, ui.PlaceButton, ui.GarbageButton})
        Hide(button);
    if (BrainSurgery::instance) BrainSurgery::instance->ResetSurgery();
    ui.AllActionbuttons(false);
    if (dialogueManager) dialogueManager->DialogueOn(false);
    // Dropped only after the dialogue is closed, because the pointer is the way to reach it.
    dialogueManager = nullptr;
    const PlayerManager& player = *PlayerManager::instance;
    // Takes back the broom, spray or wrench that Offer selected by itself. While the player has a
    // package, the tool is left alone.
    if (!player.package && player.EquipedTool != ToolsType::Hands) ToolHandler::Instance->SelectTool(ToolsType::Hands);
    lastHighlightedObject = nullptr;
    objectDetected = false;
    fovController->ReturnFov();
    PatientManager::Instance->docter->ResetAllTweens();
}

void CameraRaycast::OnProblem(PatientProblem& part) {
    Patient* patient = part.patient;
    // Patients who are not waiting for a check-up get no button or dialogue, and patientDetected
    // keeps its earlier value.
    if (!patient || !patient->isWaitingForCheckup()) return;
    objectDetected = true;
    // Patient::MoaningSound compares itself with this, so only the patient looked at last can
    // moan.
    patientDetected = patient;
    fovController->OnItemDetected(part);
    patient->ReadProblem();
    // Most rooms lead to the procedure button, which stays hidden while interactionOff is set; the
    // psychiatrist's patients go on to the dialogue below.
    if (patient->roomRequired != RoomType::Psychiatrist)
        return Show(UIManager::instance->procedureButton, !UIManager::instance->interactionOff);
    dialogueManager = patient->dialogueManager;
    dialogueManager->StartDialogue();
    if (dialogueManager->isStart) dialogueManager->DialogueOn(true);
}

// The first matching branch wins. A match returns true even if an inner test then binds no button,
// as with a rack that is not purchased, and Update clears objectDetected in that case too.
bool CameraRaycast::Offer(GameObject& object) {
    UIManager& ui = *UIManager::instance;
    PlayerManager& player = *PlayerManager::instance;
    const std::string& tag = object.tag;
    const bool emptyHanded = !player.HoldingSomthing;
    // Stricter than emptyHanded: a tool is selected only if there is no package either.
    const bool freeForTool = emptyHanded && !player.package;

    if (IsFreeCounter(object)) {
        Bind(ui.interactButton, object, [&object] { object.GetComponent<CashCounterManager>()->StartRegister(); });
    } else if (tag == "ShopCounter" && emptyHanded) {
        Bind(ui.interactButton, object, [&object] { object.GetComponent<GymShopManager>()->StartRegister(); });
    } else if (tag == "Package" && emptyHanded) {
        Bind(ui.PickupButton, object, [&] { player.PickUpPackage(object); });
    } else if (tag == "Rack" && !emptyHanded) {
        if (object.GetComponent<RackItem>()->Purchased)
            Bind(ui.PlaceButton, object, [&] { player.PlaceItemInRack(*object.GetComponent<RackItem>()); });
    } else if (object.name == "GymForSale" || ((tag == "Broom" || tag == "Spray" || tag == "Wrench") && emptyHanded)) {
        // Out of turn a pick-up does nothing, so it offers nothing.
        const int step = TutorialStepOf(object);
        // The step is captured by value, since the press comes long after this call has returned.
        // A wrench has no step of its own and arrives here with -1.
        if (TutorialManager::IsAt(step)) Bind(ui.interactButton, object, [step] { TakeStep(step); });
    } else if (tag == "GarbageItem" && emptyHanded) {
        Bind(ui.GarbageButton, object, [&] { player.PickGarbage(object); });
    } else if (tag == "Garbage" && !emptyHanded && player.EquipedTool == ToolsType::Hands) {
        // The counterpart of the branch above: garbage is picked up with empty hands and disposed
        // of with full ones, while no tool is equipped.
        Bind(ui.GarbageButton, object, [&player] { player.DisposeGarbage(); });
    } else if (tag == "smell" && freeForTool) {
        // Tools need no button; looking at the mess is enough. A machine that smells arrives here
        // as its smell, through SubjectOf, so the spray comes before the wrench.
        ToolHandler::Instance->SelectTool(ToolsType::Spray);
    } else if (tag == "machine" && freeForTool) {
        ToolHandler::Instance->SelectTool(ToolsType::Wrench);
    } else if (tag == "dirt" && freeForTool) {
        ToolHandler::Instance->SelectTool(ToolsType::Broom);
    } else if (tag == "door" && emptyHanded) {
        GymManager& gym = *GymManager::instance;
        // Outside the tutorial the door toggles the shop, and isShopOpen is read at the press, not
        // when the button is bound. During the tutorial the door works only at step 5.
        if (!gym.IsTutorial)
            Bind(ui.interactButton, object, [&gym] { gym.ShopStatus(!gym.isShopOpen); });
        else if (TutorialManager::IsAt(kTutorialDoorStep))
            Bind(ui.interactButton, object, [] { TakeStep(kTutorialDoorStep); });
    } else {
        return false;
    }
    return true;
}

}  // namespace game
