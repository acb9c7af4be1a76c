/*
 * Holds the talk with a patient by tapping one of two replies until the check-up is over.
 */
#include "game/treatments/DialogueUI.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {

bool ScriptedPlayer::ReplyOffered(int index) {
    const Button& button = *(index == 0 ? ui().dialogueUI->button1 : ui().dialogueUI->button2);
    // A button still growing, say at a scale of 0.5, does not count as offered yet.
    return button.isActiveAndEnabled() && button.interactable && button.transform().localScale().x > 0.9f;
}

void ScriptedPlayer::Converse(const Ref<Patient>& patient, int preferred) {
    const auto over = [&] { return !patient || !patient->isWaitingForCheckup(); };
    while (true) {
        Until([&] { return over() || ReplyOffered(0); });
        if (over()) return;
        // Falls back to the first reply while the second is not on offer.
        Tap(preferred == 1 && ReplyOffered(1) ? "Reply2" : "Reply1");
    }
}

Ref<Patient> ScriptedPlayer::AwaitTheReplies() {
    const Ref<Patient> patient = Admit("Phycaitrist.Head.Greta");
    Approach(*patient);
    Until([] { return ReplyOffered(1); });
    Wait(0.3f);
    return patient;
}

}  // namespace game
