/*
 * Carries a transplant forward by holding whichever tool button is visible, up to a given step or
 * to the end. Transplant adds the waiting for the patient before and after.
 */
#include "game/treatments/TransplantSurgery.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {

void ScriptedPlayer::TransplantUpTo(int step) {
    const std::pair<const char*, float> tools[] = {{"knifeButton", 1.2f},
                                                   {"boneSawButtonTransplant", 1.2f},
                                                   {"StitchHeart", 1.2f},
                                                   {"retractorButton", 0},
                                                   {"procedureButton", 0}};
    const TransplantSurgery& surgery = *Room(RoomType::Surgery).transplantBody;
    // A completed surgery also counts, or the wait might never end.
    const auto reached = [&] { return surgery.currentStep >= step || surgery.surgeryComplete; };
    if (!surgery.surgeryComplete && !surgery.startSurgery->inSurgery) EnterSurgeryMode();
    Until([&] {
        // Asked before each tool, so that one hold reaching the step keeps the remaining tools
        // from going past it.
        for (const auto& [button, seconds] : tools)
            if (!reached() && Visible(button)) Hold(button, seconds);
        return reached();
    });
}

void ScriptedPlayer::Transplant(const Ref<Patient>& patient) {
    const TransplantSurgery& body = *Room(RoomType::Surgery).transplantBody;
    // Until it lies on the table, which may still show the last patient's healed chest.
    Until([&] {
        // A patient who goes away ends the wait as well, and the operation is then skipped.
        return !patient || (patient->isWaitingForCheckup() && body.isActiveAndEnabled() && !body.surgeryComplete);
    });
    if (patient) TransplantUpTo(TransplantSurgery::kStepCount);
    Until([&] { return !patient || !patient->isWaitingForCheckup(); });
}

}  // namespace game
