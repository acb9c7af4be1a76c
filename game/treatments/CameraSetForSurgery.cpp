#include "game/treatments/CameraSetForSurgery.h"

#include "game/patients/PatientManager.h"
#include "game/player/CameraLook.h"
#include "game/treatments/Doctor.h"

namespace game {

void CameraSetForSurgery::TakeOver(bool taken) {
    look->SetEnabled(!taken);
    Show(canvas, !taken);
    if (clock) clock->SetParent(taken ? clockAside.get() : clockHome.get(), false);
    inSurgery = taken;
}

void CameraSetForSurgery::SetCamera() {
    // A move back that is still under way would hand the look back in the middle of the surgery.
    move_.Kill();
    turn_.Kill();
    TakeOver(true);
    PatientManager::Instance->docter->SetForSurgery(true);
    cameraChild->SetLocalEulerAngles({kPitch, 0, 0});
    move_ = tween::Move(transform(), cameraTarget->position(), 0.1f).SetEase(Ease::Linear);
    turn_ = tween::Rotate(transform(), cameraTarget->eulerAngles(), 0.1f).SetEase(Ease::Linear);
}

void CameraSetForSurgery::ResetCamera() {
    move_.Kill();
    turn_.Kill();
    move_ = tween::LocalMove(transform(), {}, 0.2f).SetEase(Ease::Linear).OnComplete([this] { TakeOver(false); });
    turn_ = tween::LocalRotate(transform(), {}, 0.2f).SetEase(Ease::Linear);
}

}  // namespace game
