/*
 * Sweeps dirt by fading its sprite while the broom is in use. Update thins the patch in aim, and
 * once it has faded out Swept looks for the next one, clears the old one, counts it and moves the
 * tutorial on.
 */
#include "game/player/broomHandler.h"

#include "game/player/GarbageHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kFadePerFrame = 0.01f;
constexpr int kBroomTakenStep = 8;
constexpr int kTutorialSweepStep = 9;
constexpr int kTutorialPatches = 3;

}  // namespace

void broomHandler::EquipBroom() {
    Take(kBroomTakenStep);
    Show(UIManager::instance->BroomButton);
}

void broomHandler::UnEquipBroom() {
    Hide(UIManager::instance->BroomButton);
    PutAway();
    stopBrooming();
}

void broomHandler::startBrooming() {
    SetBrooming(true);
    Play(*audioSource);
    // A neighbouring patch that left the reach may have taken the aim with it.
    if (!dirtTemp) LookAgain();
}

void broomHandler::stopBrooming() {
    SetBrooming(false);
    audioSource->Stop();
}

void broomHandler::SetBrooming(bool on) {
    brooming = on;
    Show(Broom, on);
    Show(Particles, on);
    BroomAnim->SetBool("clean", on);
}

void broomHandler::Aim(GameObject* patch) {
    dirtTemp = patch ? patch->GetComponentInChildren<SpriteRenderer>() : nullptr;
}

void broomHandler::Update() {
    if (!brooming || !dirtTemp || Time::deltaTime() <= 0) return;
    // Goes by frames, not seconds: a patch at alpha 1 takes about 100 of them, some 1.7 seconds at
    // 60 a second.
    dirtTemp->color().a -= kFadePerFrame;
    if (dirtTemp->color().a <= 0) Swept();
}

void broomHandler::Swept() {
    // The aim is emptied before LookAgain, so that a new patch found there is not wiped
    // afterwards.
    const SpriteRenderer& stain = *std::exchange(dirtTemp, nullptr);
    LookAgain();
    if (!GarbageHandler::Instance->Clear(*stain.gameObject().parent(), &stain.transform())) return;
    Count(TaskType::CleanDirt, AchievementType::DirtCleaned);
    TutorialManager& tutorial = *TutorialManager::instance;
    // Patches swept outside this step are not counted. Within it, 1 and 2 fall short and the third
    // continues.
    if (TutorialManager::IsAt(kTutorialSweepStep) && ++tutorial.CleanCounter == kTutorialPatches) tutorial.Continue();
}

}  // namespace game
