/*
 * Offers the hammer button while the player looks at the stuck patient, and acts when a strike is
 * announced through onHammerAnimComplete. The strike frees the item, then a delayed Invoke runs
 * OnProcedureComplete, which stands the patient up to cheer. The subscription is held from
 * OnEnable to OnDisable.
 */
#include "game/treatments/Hammer.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"
#include "game/patients/PatientManager.h"
#include "game/treatments/Doctor.h"
#include "game/treatments/Glass.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {

void Hammer::OnEnable() {
    hit_ = EventManager::onHammerAnimComplete.Add(this, [this] { HammerAnimationComplete(); });
}

void Hammer::OnDisable() {
    EventManager::onHammerAnimComplete.Remove(hit_);
}

void Hammer::ExecuteStep() {
    UIManager& ui = *UIManager::instance;
    isHolding = stepStarted = true;
    if (!PlayerLooks() || currentStep != 0) return;
    Hide(ui.procedureButton);
    if (!stopHammer) Offer(ui.hammerButton);
}

void Hammer::Withdraw(Button& button) {
    Hide(&button);
    PatientManager::Instance->docter->StopHammer();
}

void Hammer::HammerAnimationComplete() {
    // Every strike reaches every stuck patient; it lands on the one in treatment, and only once.
    if (!Treated() || struck_) return;
    const ProblemItems& stuck = patient->targetBodyPart->currentEnableObject;
    objectToRemove = stuck.problemItem;
    // Leaving before struck_ is set lets a later strike still count.
    if (!objectToRemove) return;
    struck_ = true;
    objectToRemove->transform().SetParent(nullptr);
    SfxManager& sfx = *SfxManager::instance;
    sfx.Play(sfx.hit);

    if (stuck.problem == Item::Glass) {
        objectToRemove->GetComponent<Glass>()->Throw();
        // Throw has already unparented the shards' holder, so the shards outlive the item
        // destroyed here.
        Destroy(objectToRemove);
        Invoke("OnProcedureComplete", 1.25f);
        patient->GlassStuck(false);
    } else {
        sfx.Play(sfx.plunger);
        Destroy(objectToRemove, 3);
        auto& body = *objectToRemove->GetComponent<Rigidbody>();
        // A kinematic body ignores impulses, so this must come before AddImpulse.
        body.SetKinematic(false);
        body.AddImpulse({2, 0, 1});
        // Keeps ExecuteStep from offering the button again until the cheer clears the flag.
        stopHammer = true;
        patient->targetBodyPart->DisableCollider();
        Invoke("OnProcedureComplete", 1.5f);
    }
    OnStepComplete();
}

void Hammer::OnProcedureComplete() {
    patient->targetBodyPart->DisableCollider();
    MedicalProcedure::OnProcedureComplete();
    StandAndCheer([this] { stopHammer = false; });
}

}  // namespace game
