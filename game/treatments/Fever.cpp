/*
 * Offers the tablet button during the medicine step; each treatment method leaves NextStep pending
 * for a few seconds, which keeps Awaits false until it runs.
 */
#include "game/treatments/Fever.h"

#include "game/ui/UIManager.h"

namespace game {

void Fever::ExecuteStep() {
    if (!PlayerLooks()) return;
    Hide(UIManager::instance->procedureButton);
    if (Awaits(kMedicine)) Offer(UIManager::instance->tabletButton);
}

void Fever::UseThermometer() {
    Log::Info("Checking temperature...");
    Invoke("NextStep", 3);
}

void Fever::GiveMedicine() {
    Log::Info("Giving medicine...");
    Show(medicine);
    Invoke("NextStep", 2);
}

}  // namespace game
