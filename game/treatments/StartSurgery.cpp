#include "game/treatments/StartSurgery.h"

#include "game/patients/PatientManager.h"
#include "game/player/CameraRaycast.h"
#include "game/player/MovementController.h"
#include "game/player/PlayerManager.h"
#include "game/treatments/BrainSurgery.h"
#include "game/treatments/CameraSetForSurgery.h"
#include "game/treatments/Doctor.h"
#include "game/treatments/TransplantSurgery.h"
#include "game/ui/UIManager.h"

namespace game {

void StartSurgery::Start() {
    UIManager::instance->enterSurgeryButton->onClick.Add(this, [this] { EnterSurgery(); });
    UIManager::instance->exitButton->onClick.Add(this, [this] { EndSurgery(); });
}

void StartSurgery::OnTriggerStay(Collider& other) {
    // A box in hand would hang over the table and land on the patient: the hands must be free to operate.
    if (other.gameObject().GetComponent<CameraRaycast>())
        Show(UIManager::instance->enterSurgeryButton,
             !brainSurgery->gameObject().activeSelf() && !PlayerManager::instance->package);
}

void StartSurgery::OnTriggerExit(Collider& other) {
    if (other.gameObject().GetComponent<CameraRaycast>()) Hide(UIManager::instance->enterSurgeryButton);
}

void StartSurgery::EnterSurgery() {
    playerCollider->SetEnabled(false);
    movementController->SetEnabled(false);
    inSurgery = true;
    Show(UIManager::instance->exitButton);
    Hide(UIManager::instance->enterSurgeryButton);
    player->SetLocalPosition(playerPos);
    player->SetLocalEulerAngles(playerRot);
    camSet->SetCamera();
}

void StartSurgery::EndSurgery() {
    // Not `inSurgery`: the transplant's reset clears that, and must never leave the player frozen for it.
    if (playerCollider->enabled()) return;
    inSurgery = false;
    playerCollider->SetEnabled(true);
    Hide(UIManager::instance->exitButton);
    PatientManager::Instance->docter->SetForSurgery(false);
    camSet->ResetCamera();
    movementController->SetEnabled(true);
    if (transplantSurgery) transplantSurgery->ResetTransplant();
}

}  // namespace game
