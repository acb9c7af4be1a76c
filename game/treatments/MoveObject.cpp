/*
 * Shows a tool, tweens it to the patient and hides it again. The thermometer becomes a child of
 * its target, so a local zero is the goal, and is handed back to this object afterwards.
 */
#include "game/treatments/MoveObject.h"

namespace game {

void MoveObject::MoveThermometer(Transform& target) {
    Show(&thermometer->gameObject());
    thermometer->SetParent(&target);
    tween::LocalMove(*thermometer, {}, kThermometerSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, reached = Ref<GameObject>(&target.gameObject())] {
            Hide(&thermometer->gameObject());
            thermometer->SetParent(&transform());
            thermometer->SetLocalPosition(startThermometerPosition);
            Show(reached);
        });
}

void MoveObject::MoveTablet(const Transform& target) {
    Show(&tablet->gameObject());
    tween::LocalJump(*tablet, target.position(), 2, 1, 1).OnComplete([this] { Hide(&tablet->gameObject()); });
}

}  // namespace game
