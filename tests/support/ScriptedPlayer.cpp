/*
 * Plays the hospital's two main chores, registering the queue and treating patients, out of the
 * walking, looking and tapping of HospitalTest. Both wait through Until, which keeps level-up
 * reports from blocking the play. Treat hands head surgery, transplants and conversations to their
 * own routines and works the rest by buttons.
 */
#include "tests/support/ScriptedPlayer.h"

namespace game {

Ref<Patient> ScriptedPlayer::NextToTreat() {
    return FirstOf(gym().CustomersSpawned, [](const Patient* p) {
        return !p->cured && (p->isWaitingForCheckup() || p->customerLocation == CustomerLocation::Room);
    });
}

void ScriptedPlayer::Until(const std::function<bool()>& condition) {
    WaitFor([&] {
        // Comes before the condition, which may look for a widget that the report covers.
        DismissReport();
        return condition();
    });
}

void ScriptedPlayer::WorkTheRegister() {
    OpenRegister();
    Until([] { return Visible("PopUpMessage") || gym().GymTimeEnded; });
    while (!counter().CustomerQueue.empty()) {
        const HospitalRoom& room = *counter().CustomerQueue.front()->allottedRoom;
        // Leaves the rest queued once the front patient's room is taken and no room is available.
        if (room.isOccupied && !gym().IsRoomAvailable()) break;
        Tap(ToString(room.type) + "Button");
        // The next tap has to wait until the cover over the buttons has gone.
        Until([] { return !Visible("TouchProtection"); });
    }
    DismissReport();
    Tap("LeaveCounter");
}

void ScriptedPlayer::Treat(const Ref<Patient>& patient) {
    if (patient->roomRequired == RoomType::Surgery && patient->bodyPartRequired == PatientBodyParts::Head) {
        ApproachTheHead();
        Until([&] { return !patient || patient->isWaitingForCheckup(); });
        return OperateOnTheHead([&] { return !patient->isWaitingForCheckup(); });
    }
    const std::pair<const char*, float> holds[] = {
        {"SprayDisinfectButton", 1}, {"stitchesButton", 1},    {"bandageButton", 0}, {"hammerButton", 0.8f},
        {"defibrilationButton", 0},  {"thermometerButton", 0}, {"tabletButton", 0}};
    if (patient->problemsRequired == MedicalProblems::HeartTransplant) return Transplant(patient);
    WalkTo(patient->allottedRoom->pos->position() + kForward);
    Until([&] { return patient->isWaitingForCheckup(); });
    const bool lies =
        patient->roomRequired != RoomType::Clinic || patient->problemsRequired == MedicalProblems::HeartAttack;
    Wait(lies ? 1.4f : 0.4f);
    Approach(*patient);
    if (patient->roomRequired == RoomType::Psychiatrist) return Converse(patient);
    Until([&] {
        // Tries the whole list on every pass, so a cure in several steps needs no fixed order. A
        // time of 0 is a tap.
        for (const auto& [button, seconds] : holds)
            if (Visible(button)) Hold(button, seconds);
        return !patient->isWaitingForCheckup();
    });
}

}  // namespace game
