/*
 * Switches the trigger collider on and off with the tool and passes matching objects that enter or
 * leave it to the derived tool's Aim. Awake leaves the trigger off, so nothing is aimed at until
 * Take.
 */
#include "game/player/HandTool.h"

#include "game/player/PlayerManager.h"
#include "game/store/AchievementManager.h"
#include "game/store/DailyMissionsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"

namespace game {

void HandTool::Awake() {
    reach_ = gameObject().GetComponent<Collider>();
    reach_->SetEnabled(false);
}

void HandTool::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == targetTag_) Aim(&other.gameObject());
}

void HandTool::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag == targetTag_) Aim(nullptr);
}

void HandTool::Take(int tutorialStep) {
    if (TutorialManager::IsAt(tutorialStep)) TutorialManager::instance->Continue();
    reach_->SetEnabled(true);
    PlayerManager::instance->HoldingSomthing = true;
}

void HandTool::PutAway() {
    reach_->SetEnabled(false);
    // Forgets the target directly rather than counting on an exit report from the disabled
    // trigger.
    Aim(nullptr);
}

void HandTool::LookAgain() {
    if (!reach_->enabled()) return;
    // Off and on again makes physics report what is already inside as a new entry.
    reach_->SetEnabled(false);
    reach_->SetEnabled(true);
}

void HandTool::Play(AudioSource& source) {
    source.SetVolume(SfxManager::instance->audioSource->volume());
    source.Play();
}

void HandTool::Count(TaskType mission, AchievementType achievement) {
    DailyMissionsManager::instance->AddProgress(mission);
    AchievementManager::instance->AddProgress(achievement, 1);
}

}  // namespace game
