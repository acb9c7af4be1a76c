/*
 * Passes the player's entry into a zone to the tutorial; other colliders are ignored.
 */
#include "game/tutorial/TutorialTrigger.h"

#include "engine/physics/Collider.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == "Player") TutorialManager::ContinueAt(step);
}

}  // namespace game
