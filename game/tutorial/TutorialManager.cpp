#include "game/tutorial/TutorialManager.h"

#include "game/core/GymManager.h"
#include "game/core/TimeManager.h"

namespace game {

bool TutorialManager::IsAt(int wantedStep) {
    return GymManager::instance->IsTutorial && instance->step == wantedStep;
}

void TutorialManager::ItemTrashed() {
    if (++trashCounter == 3) Continue();
}

void TutorialManager::LookAtPatient() {
    if (tut == 0) tut = 1;
}

void TutorialManager::PatientTutorialComplete() {
    if (tut != 1) return;
    tut = 2;
    Prefs::SetInt("MartTutorial", 1);
    GymManager::instance->IsTutorial = false;
    TimeManager::instance->IsDayCycleOn = true;
    BlockCounter = false;
}

}  // namespace game
