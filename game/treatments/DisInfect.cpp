/*
 * Switches the spray's visuals, sound and the doctor's arm together, and raises the disinfect
 * event for as long as spraying lasts. Equipping only shows the button; startSpraying does the
 * rest.
 */
#include "game/treatments/DisInfect.h"

#include "game/core/EventManager.h"
#include "game/patients/PatientManager.h"
#include "game/player/PlayerManager.h"
#include "game/treatments/Doctor.h"
#include "game/ui/UIManager.h"

namespace game {

void DisInfect::EquipSpray() {
    UIManager::instance->interactionOff = true;
    Show(UIManager::instance->SprayDisinfectButton);
    PlayerManager::instance->HoldingSomthing = true;
}

void DisInfect::UnEquipSpray() {
    PlayerManager::instance->RefreshHands();
    Hide(UIManager::instance->SprayDisinfectButton);
    // Putting the spray away while its button is held must also end the sound, the particles and
    // the events.
    stopSpraying();
}

void DisInfect::startSpraying() {
    Show(Spray);
    Show(Particles);
    spraying = true;
    spraySound->Play();
    PatientManager::Instance->docter->DisInfection();
    // Raised here as well as in Update, so even a tap shorter than a frame disinfects once.
    EventManager::OnDisinfect();
}

void DisInfect::stopSpraying() {
    Hide(Particles);
    spraying = false;
    spraySound->Stop();
    Hide(Spray);
    PatientManager::Instance->docter->OffDisInfection();
}

void DisInfect::Update() {
    if (spraying) EventManager::OnDisinfect();
}

}  // namespace game
