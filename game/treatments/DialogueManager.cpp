/*
 * Leads a conversation through a graph of DialogueNodes. UpdateDialogueUI starts the patient's
 * line, OfferReplies then binds up to two buttons, and the chosen reply is spoken by DoctorVoice
 * before its next node starts the cycle again. Both speakers go through Speak, which blocks
 * replies through buttonNotAvailable until the line is over. A node without options, or a reply
 * without a next node, leads to EndDialogue, whose event makes ChatEnd release the patient.
 */
#include "game/treatments/DialogueManager.h"

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Typewriter.h"
#include "game/core/GymManager.h"
#include "game/player/CameraRaycast.h"
#include "game/treatments/DialogueUI.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kBreath = 0.25f;
constexpr float kAfterLine = 0.2f;
constexpr float kBeforeEnd = 1;
constexpr float kGettingUp = 1.25f;
constexpr float kReadingSecondsPerCharacter = 0.06f;

/// Who says it and what, in the chosen language; the voice speaks the line as written.
std::string Line(const char* speaker, const std::string& line) {
    return LocalizedText::Compose(speaker, {LocalizedText::Compose(line, {})});
}

DialogueUI& Panel() {
    return *UIManager::instance->dialogueUI;
}

}  // namespace

// Invoke finds its target by name, so the string must match the one used in the delayed calls.
DialogueManager::DialogueManager() {
    RegisterInvokable("EndDialogue", &DialogueManager::EndDialogue);
}

void DialogueManager::Start() {
    startingNode = currentNode = Panel().GetRandomDialogueNode();
    onDialogueEnded.Add([this] { ChatEnd(); });
}

void DialogueManager::Update() {
    // A line that ends brings the panel back, which must not follow the player through the hospital.
    if (isStart && currentNode && CameraRaycast::instance->roomType != RoomType::Psychiatrist) Hide(Panel().parent);
}

void DialogueManager::StartDialogue() {
    if (std::exchange(isStart, true)) return;
    currentNode = startingNode;
    UpdateDialogueUI();
    patient->StartPsychatrist();
}

void DialogueManager::DialogueOn(bool on) {
    // Showing is refused while a line is under way or after the end; hiding always works.
    if (on && (buttonNotAvailable || !currentNode)) return;
    Panel().ButtonScale(on);
    Show(Panel().parent, on);
    Show(Panel().chatBox, on);
}

void DialogueManager::ResetDialogueBox() {
    DialogueUI& panel = Panel();
    // The typing is stopped before the labels are cleared, or it would go on writing into the
    // emptied text.
    StopCoroutine(runningRoutine);
    for (Text* label : {panel.patientText, panel.button1Text, panel.button2Text}) label->text.clear();
    for (Button* button : {panel.button1, panel.button2}) button->onClick.RemoveAllListeners();
    panel.ButtonScale(false);
}

void DialogueManager::UpdateDialogueUI() {
    ResetDialogueBox();
    currentString = Line("Patient : {}", currentNode->patientLine);
    StartCoroutine(PatientVoice());
}

Routine DialogueManager::PatientVoice() {
    const DialogueNode::Voices& voices = currentNode->patientAudio;
    co_await Speak(currentString, patient->isMale ? voices.male : voices.female);
    if (currentNode->options.empty())
        Invoke("EndDialogue", kBeforeEnd);
    else
        OfferReplies();
}

void DialogueManager::OfferReplies() {
    const auto offer = [this](size_t index, Button& button, Text& label) {
        // A node with one reply leaves the second label empty, and ButtonScale keeps a button
        // without a label at size zero.
        if (index >= currentNode->options.size()) return;
        ShowTerm(label, currentNode->options[index].choiceText);
        button.onClick.Add(this, [this, index] { SelectOption(index); });
    };
    offer(0, *Panel().button1, *Panel().button1Text);
    offer(1, *Panel().button2, *Panel().button2Text);
    DialogueOn(true);
}

void DialogueManager::SelectOption(size_t index) {
    Panel().ButtonScale(false);
    // A tap that arrives while a line is under way chooses nothing.
    if (!buttonNotAvailable && index < currentNode->options.size())
        StartCoroutine(DoctorVoice(currentNode->options[index]));
}

// The reply is taken by value because the coroutine outlives the call and replaces currentNode,
// which may hold the last reference to the node the reply came from.
Routine DialogueManager::DoctorVoice(DoctorOption option) {
    co_await Speak(Line("Doctor : {}", option.Text), option.choiceAudio);
    ResetDialogueBox();
    if (!option.nextNode) {
        Hide(Panel().chatBox);
        Invoke("EndDialogue", kBeforeEnd);
        co_return;
    }
    currentNode = option.nextNode;
    co_await WaitForSeconds(kAfterLine);
    UpdateDialogueUI();
}

Routine DialogueManager::Speak(std::string text, Recording recording) {
    buttonNotAvailable = true;
    co_await WaitForSeconds(kBreath);

    DialogueUI& panel = Panel();
    const ClipPtr clip = std::filesystem::exists(recording) ? AudioClip::Load(recording, text) : nullptr;
    // Without a recording the length comes from the text: 50 bytes at 0.06 give 3 seconds.
    // Characters beyond ASCII count more than once if the text is UTF-8.
    const float length = clip ? clip->length : static_cast<float>(text.size()) * kReadingSecondsPerCharacter;
    panel.CollapseButtons();
    Show(panel.chatBox);
    // The line is heard in any case, but the panel appears only if the player's ray is on this
    // very conversation.
    if (CameraRaycast::instance->dialogueManager == this) Show(panel.parent);
    panel.audioSource->clip = clip;
    panel.audioSource->SetVolume(SfxManager::instance->audioSource->volume());
    panel.audioSource->Play();
    isSpeaking = true;
    runningRoutine = StartCoroutine(
        TypeOut(panel.patientText, std::move(text), length * GymManager::instance->configs.dialogueSpeed));

    // The wait follows the voice, not the typing, whose duration is scaled by dialogueSpeed. A 3
    // second line holds the replies back for 0.25 + 3 + 0.2 = 3.45 seconds in all.
    co_await WaitForSeconds(length + kAfterLine);
    isSpeaking = buttonNotAvailable = false;
}

void DialogueManager::EndDialogue() {
    ResetDialogueBox();
    DialogueOn(false);
    // From here on DialogueOn(true) returns early, so looking at the patient again cannot reopen
    // the panel.
    currentNode = nullptr;
    onDialogueEnded.Invoke();
}

void DialogueManager::ChatEnd() {
    // A patient who is no longer waiting for the check-up is left alone, and neither cured nor
    // completed a second time.
    if (!patient->isWaitingForCheckup()) return;
    // The check-up ends on real time and getting up does not; the patient is grateful either way.
    patient->cured = true;
    patient->StandFromLaying(true, -90);
    tween::DelayedCall(*this, kGettingUp, [this] { patient->CheckupComplete(0); }).SetUnscaled();
}

}  // namespace game
