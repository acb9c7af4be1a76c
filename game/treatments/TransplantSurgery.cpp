/*
 * Plays the operation as a state machine on currentStep. ExecuteStep offers the button of the
 * current step; holding a tool feeds a progress value through Hold, while a tap places a retractor
 * or starts an animation, and finishing moves currentStep on. Steps change only the numbers of the
 * layers, which DrawLayers turns into blend shapes. Pause refuses the next tap while an animation
 * runs. The last stitch sets surgeryComplete and leads through FinishSurgery to the patient
 * getting up; MendChest restores the body then, and also when the player leaves early.
 */
#include "game/treatments/TransplantSurgery.h"

#include "engine/ui/EventTrigger.h"
#include "game/patients/PatientManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kHeartJump = 1.1f;
constexpr float kLayerCloseSeconds = 0.3f;
// One threshold for each stitch. The last lies below kSewnUp, so the whole seam is visible before
// the sewing counts as done.
constexpr float kStitchAt[] = {0.25f, 0.5f, 0.75f, 0.98f};
constexpr float kSewnUp = 0.99f;

// Indexed by currentStep, so the rows must keep the order of Step. A row names its button by a
// pointer to member, since the table is a constant and the UIManager is known only at run time.
constexpr struct {
    Ref<Button> UIManager::*button;
    std::string_view hint;
} kSteps[TransplantSurgery::kStepCount] = {{&UIManager::knifeButton, "Cut along the dotted line."},
                                           {&UIManager::retractorButton, "Hold the skin open."},
                                           {&UIManager::knifeButton, "Now cut through the muscle."},
                                           {&UIManager::retractorButton, "Hold the muscle open."},
                                           {&UIManager::boneSawButtonTransplant, "Saw through the ribs."},
                                           {&UIManager::retractorButton, "Hold the ribs open."},
                                           {&UIManager::procedureButton, "Lift out the broken heart."},
                                           {&UIManager::procedureButton, "Pop the new heart in."},
                                           {&UIManager::procedureButton, "It beats! Close the chest."},
                                           {&UIManager::StitchHeart, "Stitch the patient up."}};

Doctor& TheDoctor() {
    return *PatientManager::Instance->docter;
}

void PutToolsAway() {
    TheDoctor().ResetAllTweens();
    TheDoctor().ResetAllTools();
    TheDoctor().ResetHands(false);
}

void ApplyOnceProgress(float progress, const std::vector<int>& shapes, SkinnedMeshRenderer& mesh) {
    const float weight = 100 * Clamp01(progress);
    // Setting a weight has the mesh deformed anew, changed or not.
    for (const int shape : shapes)
        if (mesh.GetBlendShapeWeight(shape) != weight) mesh.SetBlendShapeWeight(shape, weight);
}

}  // namespace

TransplantSurgery::TransplantSurgery() {
    totalSteps = kStepCount;
    RegisterInvokable("FinishSurgery", &TransplantSurgery::FinishSurgery);
}

void TransplantSurgery::Start() {
    // Lets StartSurgery::EndSurgery reach ResetTransplant when the player leaves the table.
    startSurgery->transplantSurgery = this;
    UIManager& ui = *UIManager::instance;
    for (const Button* button : {ui.knifeButton, ui.boneSawButtonTransplant, ui.StitchHeart}) {
        auto& trigger = *button->gameObject().GetComponent<EventTrigger>();
        // The three tool buttons share this one flag; Hold picks the progress that grows from
        // currentStep, not from the button pressed.
        trigger.pointerDown.Add(this, [this](const PointerEventData&) { isProgressing = true; });
        trigger.pointerUp.Add(this, [this](const PointerEventData&) { isProgressing = false; });
    }
    ui.retractorButton->onClick.Add(this, [this] { LoadRetractor(); });
    // Other cures clear this button's run-time listeners, so this one stays, and does nothing once the body is gone.
    ui.procedureButton->onClick.AddPersistent([body = Ref<TransplantSurgery>(this)] {
        if (body) body->OnProcedureButton();
    });
}

void TransplantSurgery::Init(Patient& taken, MedicalProblems cause) {
    TableSurgery::Init(taken, cause);
    if (beat_.IsActive()) return;
    // It beats from the first patient on, hidden beside the chest until it is put in.
    beat_ = tween::Scale(*healedHeart, Vec3(0.9f), 0.25f).From(Vec3(1));
    beat_.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void TransplantSurgery::Update() {
    MedicalProcedure::Update();
    Hint(Advice());
    // During the closing the retractors come out of the open chest, which is drawn closed when they are gone.
    if (!Pause) DrawLayers();
}

std::string_view TransplantSurgery::Advice() const {
    if (!GateOpen() || !PlayerLooks() || surgeryComplete || Pause) return {};
    return startSurgery->inSurgery ? kSteps[currentStep].hint : "Step up to the table and operate.";
}

void TransplantSurgery::ExecuteStep() {
    UIManager& ui = *UIManager::instance;
    Button* button = CanOperate() ? (ui.*kSteps[currentStep].button).get() : nullptr;
    // The ray offers this one for any patient.
    if (button != ui.procedureButton) Hide(ui.procedureButton);
    if (!button) return;
    Offer(button);
    // Work is done only on this path, so a tool held down rests as soon as CanOperate fails, even
    // while isProgressing stays set.
    if (isProgressing) Hold();
}

void TransplantSurgery::Hold() {
    if (currentStep == kCutSkin)
        Cut(skinOpenProgress, 1, Tool::Knife);
    else if (currentStep == kCutMuscle)
        Cut(muscleOpenProgress, kDeepLayerOpen, Tool::Knife);
    else if (currentStep == kSawRibs)
        Cut(ribsOpenProgress, kDeepLayerOpen, Tool::BoneSaw);
    else if (currentStep == kStitch)
        Sew();
}

void TransplantSurgery::Cut(float& progress, float until, Tool tool) {
    // At the default speed of 0.3 the skin, which goes to 1, takes about 3.3 seconds of holding,
    // and the muscle and the ribs, which stop at 0.65, about 2.2 seconds each.
    progress = Clamp01(progress + Time::deltaTime() * openSpeed);
    if (progress < until) return TheDoctor().NeedleAnimation(tool);
    // Cleared so that the press which ended this cut does not carry over into the next step worked
    // by holding.
    isProgressing = false;
    PutToolsAway();
    ++currentStep;
}

void TransplantSurgery::Sew() {
    closeAll = Clamp01(closeAll + Time::deltaTime() * openSpeed);
    for (size_t i = 0; i < stitches.size(); ++i) Show(stitches[i], closeAll >= kStitchAt[i]);
    if (closeAll < kSewnUp) return TheDoctor().NeedleAnimation(Tool::Needle);
    // Must be set before EndSurgery below, which calls ResetTransplant: without it the chest would
    // be mended and the steps start over just as the patient is cured. It also keeps CanOperate
    // from letting the sewing run again.
    surgeryComplete = true;
    PutToolsAway();
    Invoke("FinishSurgery", 1);
    startSurgery->EndSurgery();
}

void TransplantSurgery::LoadRetractor() {
    ReTractor* retractor = currentStep == kHoldSkin     ? skinRetractor.get()
                           : currentStep == kHoldMuscle ? muscleRetractor.get()
                           : currentStep == kHoldRibs   ? skeletonRetractor.get()
                                                        : nullptr;
    // The click listener is bound for good, so a click in a step that places no retractor ends
    // here.
    if (!retractor) return;
    retractor->LoadReTractor();
    SfxManager::instance->Play(SfxManager::instance->placeItem);
    ++currentStep;
}

void TransplantSurgery::OnProcedureButton() {
    if (!CanOperate() || currentStep < kHeartOut || currentStep > kClose) return;
    // Set before the animation starts: currentStep moves on at once, and this alone makes
    // CanOperate refuse a second tap until the animation ends.
    Pause = true;
    if (currentStep == kHeartOut)
        GetHeart();
    else if (currentStep == kHeartIn)
        SetHeart();
    else
        StartCoroutine(RemoveAllRetractor());
    ++currentStep;
}

void TransplantSurgery::GetHeart() {
    TheDoctor().RecieveHeart();
    SfxManager::instance->Play(SfxManager::instance->plunger);
    Tween jump = tween::LocalJump(*heart, heartOut->localPosition(), kHeartJump, 1, 0.5f);
    // Kept in the list so that MendChest can kill it. Otherwise a jump cut short by leaving the
    // table would go on moving the heart and clear Pause in the next attempt.
    tweens_.push_back(jump.SetEase(Ease::Linear).OnComplete([this] { Pause = false; }));
}

void TransplantSurgery::SetHeart() {
    TheDoctor().RecieveHeart();
    // MendChest parks the new heart at heartOut, where the old one has just landed, so the one
    // takes the other's place there before it jumps in.
    Hide(&heart->gameObject());
    Show(&healedHeart->gameObject());
    Tween jump = tween::LocalJump(*healedHeart, heartIn->localPosition(), kHeartJump, 1, 0.75f);
    tweens_.push_back(jump.SetEase(Ease::Linear).OnComplete([this] {
        Pause = false;
        TheDoctor().ResetHands(false);
        SfxManager::instance->Play(SfxManager::instance->happy);
    }));
}

Routine TransplantSurgery::RemoveAllRetractor() {
    const auto close = [this](float* progress, ReTractor& retractor) {
        Tween closing = tween::Value(*this, *progress, 0, kLayerCloseSeconds, [progress](float v) { *progress = v; });
        tweens_.push_back(closing.SetEase(Ease::Linear));
        retractor.ResetTractor();
        // The wait of 0.3 seconds outlasts the 0.2 seconds a retractor needs to shut, so at normal
        // speed they leave one after another, skin first, and the whole closing takes 0.9 seconds.
        return WaitForSecondsRealtime(kLayerCloseSeconds);
    };
    co_await close(&skinOpenProgress, *skinRetractor);
    co_await close(&muscleOpenProgress, *muscleRetractor);
    co_await close(&ribsOpenProgress, *skeletonRetractor);
    Pause = false;
}

void TransplantSurgery::DrawLayers() {
    // The line is drawn on while the skin is closed: first to cut along, then to stitch along.
    lineProgress = skinOpenProgress > 0 ? 0 : MoveTowards(lineProgress, 1, Time::deltaTime() * 3);
    blackLine->SetLocalScale({1, 1, lineProgress});
    Show(&blackLine->gameObject(), lineProgress > 0 && !surgeryComplete);
    ApplyOnceProgress(skinOpenProgress, skinNodes, *mainSkin);
    ApplyOnceProgress(muscleOpenProgress, muscleNodes, *muscleSkin);
    ApplyOnceProgress(ribsOpenProgress, ribsNodes, *ribs);
}

void TransplantSurgery::FinishSurgery() {
    // A second has passed since the last stitch. This does nothing if the player is still out of
    // surgery mode and sends him out if he has entered it again.
    startSurgery->EndSurgery();
    ReleasePatient([this] {
        surgeryComplete = false;
        MendChest();
    });
}

void TransplantSurgery::ResetTransplant() {
    if (surgeryComplete) return;
    PutToolsAway();
    MendChest();
}

void TransplantSurgery::MendChest() {
    // The coroutine and the tweens go first, since they write the progress values and Pause and
    // would undo the zeros set below.
    StopAllCoroutines();
    for (Tween& tween : std::exchange(tweens_, {})) tween.Kill();
    currentStep = kCutSkin;
    isProgressing = Pause = false;
    skinOpenProgress = muscleOpenProgress = ribsOpenProgress = lineProgress = closeAll = 0;
    DrawLayers();

    Show(&heart->gameObject());
    Hide(&healedHeart->gameObject());
    heart->SetLocalPosition(heartIn->localPosition());
    healedHeart->SetLocalPosition(heartOut->localPosition());
    for (GameObject* stitch : stitches) Hide(stitch);
    for (ReTractor* retractor : {skinRetractor, muscleRetractor, skeletonRetractor}) retractor->PutAway();
}

}  // namespace game
