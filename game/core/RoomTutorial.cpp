/*
 * Waits for a collider that carries a Doctor, then advances the tutorial and hides the parent
 * object; later entries are ignored.
 */
#include "game/core/RoomTutorial.h"

#include "engine/physics/Collider.h"
#include "game/treatments/Doctor.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void RoomTutorial::OnTriggerEnter(Collider& other) {
    if (one != 0 || !other.gameObject().GetComponent<Doctor>()) return;
    one = 1;
    TutorialManager::instance->LookAtPatient();
    Hide(parent);
}

}  // namespace game
