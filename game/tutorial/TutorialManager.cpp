/*
 * Leads a new player through the game one lesson at a time. The field step holds the lesson that
 * comes next: ContinueAt starts it if it is the one expected, and Continue runs its case in
 * RunStep and counts on. Objectives and camera turns run as coroutines beside the step that
 * started them, and Update carries a turn out frame by frame. The clinic lesson is counted apart,
 * in tut; its end, like step 22, saves that the tutorial is done and unlocks the buttons and the
 * day cycle.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/platform/Services.h"
#include "game/core/CashCounterManager.h"
#include "game/core/GymManager.h"
#include "game/core/LevelUpManager.h"
#include "game/core/TimeManager.h"
#include "game/player/CameraLook.h"
#include "game/player/CameraRaycast.h"
#include "game/player/GarbageHandler.h"
#include "game/services/Custom_Analytics.h"
#include "game/store/GymShopManager.h"
#include "game/store/ShopManager.h"
#include "game/store/TabletHandler.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kPrice = 10000;
constexpr float kGrant = 100;
constexpr float kMess = 0.35f;
/// How far the banner slides out of its frame.
constexpr float kBannerOut = 600;

void Interactable(const std::vector<Ref<Button>>& buttons, bool interactable) {
    for (Button* button : buttons)
        if (button) button->interactable = interactable;
}

GymManager& Gym() {
    return *GymManager::instance;
}

UIManager& Ui() {
    return *UIManager::instance;
}

}  // namespace

TutorialManager::TutorialManager() {
    // Invoke finds a method by its name as text, so these strings must match the ones passed to
    // it.
    RegisterInvokable("Continue", &TutorialManager::Continue);
    RegisterInvokable("RunShopTutorial", &TutorialManager::RunShopTutorial);
}

bool TutorialManager::IsAt(int wantedStep) {
    return GymManager::instance->IsTutorial && instance->step == wantedStep;
}

void TutorialManager::ContinueAt(int wantedStep) {
    // A report for another step is dropped, so an event that arrives twice advances the tutorial
    // once: after ContinueAt(6) has run, step is 7 and a second ContinueAt(6) does nothing.
    if (IsAt(wantedStep)) instance->Continue();
}

void TutorialManager::Awake() {
    instance = this;
    // Until the tutorial has been finished, each load forgets these two saved values, because
    // StartUp begins it from the first step and does not resume it midway.
    if (Prefs::GetInt("MartTutorial") != 0) return;
    Prefs::SetInt("BillBoardStatus0", 0);
    Prefs::SetInt(ToString(RoomType::Surgery) + "_purchased_0", 0);
}

Routine TutorialManager::StartUp() {
    // Works only while step 0 is awaited, that is, after the scene has been set; a later click is
    // ignored.
    SkipBtn->onClick.AddPersistent([] { ContinueAt(0); });
    // Not even in the moment before the first step: a tablet opened then would hide the whole tutorial.
    if (Gym().IsTutorial) Ui().TabletButton->interactable = false;
    co_await WaitForSeconds(0.5f);
    playerObject = &CameraRaycast::instance->gameObject();
    Hide(Ui().DailyRewardPanel);
    if (Gym().IsTutorial) {
        // Step -1 sets the scene. Continue then leaves step at 0, the value the skip button waits
        // for.
        step = -1;
        Continue();
        Ui().TabletButton->interactable = false;
    } else {
        Show(Ui().TabletButton);
        Ui().TabletButton->interactable = true;
        if (Prefs::GetInt("ShopTut") == 0) Invoke("RunShopTutorial", 10);
    }
}

void TutorialManager::Update() {
    if (!hasReachedTarget) TurnCamera();
    if (Prefs::GetInt("MartTutorial") == 1) BlockCounter = false;
    WatchShopOffer();
}

void TutorialManager::Continue() {
    const int current = step;
    RunStep(current);
    // A case may set step itself to jump ahead, and then it is left alone. Case 5 leaves it, so 5
    // becomes 6; case 7 sets it to 9, and 9 it stays.
    if (step == current) ++step;
    // What the player is already looking at may be what the new step waits for.
    if (CameraRaycast::instance) CameraRaycast::instance->lastHighlightedObject = nullptr;
}

void TutorialManager::RunStep(int current) {
    GymManager& gym = Gym();
    UIManager& ui = Ui();
    switch (current) {
        case -1:
            Hide(SprintButton);
            gym.CustomersStatus(false);
            Interactable(buttonsTodisable, false);
            Reset();
            Show(ObjectiveTutorial);
            HandleObjective("Objective", 0.5f);
            Show(objArrow);
            break;
        case 0:
            HandleObjective("");
            Hide(objArrow);
            Hide(ObjectiveTutorial);
            Show(CamTutorial);
            break;
        case 1:
            Hide(CamTutorial);
            Show(MoveTutorial);
            Show(Joystick);
            Cheer();
            break;
        case 2:
            Custom_Analytics::TutorialStart(1, "PurchaseHospital");
            Cheer();
            Show(SprintButton);
            Hide(MoveTutorial);
            Show(interactFinger);
            HandleObjective("Purchase Gym");
            Show(SaleBoardPointer);
            TurnTo(SaleBoardPointer, 0.1f);
            break;
        case 3:
            Custom_Analytics::TutorialComplete(1, "PurchaseHospital");
            Custom_Analytics::TutorialStart(2, "SetLogo&Name");
            // Reset has set the cash to exactly this price, so the purchase leaves 0 if nothing
            // else was earned or spent. The grants in steps 9 and 15 fill the purse again.
            GymManager::SetCash(GymManager::Cash() - kPrice);
            for (GameObject* hint : {ForSaleBoard, SaleBoardPointer, DoorFinger, interactFinger}) Hide(hint);
            Hide(ui.interactButton);
            ui.SetRenamePanel(true);
            HandleObjective("Set GYM Logo & Name");
            break;
        case 4:
            Custom_Analytics::TutorialComplete(2, "SetLogo&Name");
            Custom_Analytics::TutorialStart(3, "OpenDoors");
            HandleObjective("open gym doors");
            TurnTo(DoorPointer, 0.5f);
            Show(DoorPointer);
            break;
        case 5:
            Custom_Analytics::TutorialComplete(3, "OpenDoors");
            Custom_Analytics::TutorialStart(4, "CleanTrash");
            Hide(DoorPointer);
            Show(OpenSign);
            Hide(CloseSign);
            SfxManager::instance->Play(SfxManager::instance->DoorOpen);
            tween::LocalMove(gym.DoorLeft->transform(), Axis::X, 0.7f, 0.5f);
            tween::LocalMove(gym.DoorRight->transform(), Axis::X, -0.7f, 0.5f);
            HandleObjective("clean trash");
            Uncover(*TrashBags, *DummyTrashBags, GarbageHandler::Instance->garbages);
            break;
        case 6:
            Custom_Analytics::TutorialComplete(4, "CleanTrash");
            Custom_Analytics::TutorialStart(5, "PickMop");
            HandleObjective("pickup mop");
            TurnTo(Broom, 0.5f);
            Show(Broom);
            break;
        case 7:
            Hide(Broom);
            Custom_Analytics::TutorialComplete(5, "PickMop");
            Custom_Analytics::TutorialStart(6, "CleanMud");
            TurnTo(DoorPointer, 0.5f);
            HandleObjective("clean mud");
            Uncover(*Footprints, *DummyFootprints, GarbageHandler::Instance->dirts);
            // Step 8 has no case, so without this jump one further Continue would pass without a
            // lesson.
            step = 9;
            break;
        case 9:
            Custom_Analytics::TutorialComplete(6, "CleanMud");
            Custom_Analytics::TutorialStart(7, "PickSanitizer");
            HandleObjective("pickup spray");
            TurnTo(Spray, 1);
            Show(Spray);
            GymManager::SetCash(GymManager::Cash() + kGrant);
            break;
        case 10:
            Custom_Analytics::TutorialComplete(7, "PickSanitizer");
            Custom_Analytics::TutorialStart(8, "SanitizeArea");
            Hide(ui.interactButton);
            Hide(Spray);
            HandleObjective("Remove Smell");
            TurnTo(Smell, 0.5f);
            Show(Smell);
            // The smell is a single object without a dummy, so it joins the handler's list here
            // and not through Uncover.
            GarbageHandler::Instance->smells.emplace_back(Smell);
            step = 12;
            break;
        case 12:
            Custom_Analytics::TutorialComplete(8, "SanitizeArea");
            // Step 13 has no case, so the nested call shows no lesson. Step ends at 15, and the
            // way to the counter begins with the next Continue.
            step = 13;
            Continue();
            step = 15;
            break;
        case 15:
            Custom_Analytics::TutorialStart(9, "GoToCounter");
            HandleObjective("go to counter");
            gym.GenerateCustomerNow();
            Show(interactFinger);
            Show(CounterPointer);
            TurnTo(CounterPointer, 1);
            GymManager::SetCash(GymManager::Cash() + kGrant);
            break;
        case 16:
            Custom_Analytics::TutorialComplete(9, "GoToCounter");
            Custom_Analytics::TutorialStart(10, "OpenRegister");
            HandleObjective("");
            Hide(CounterPointer);
            Hide(interactFinger);
            Show(membershipFinger);
            // Shrunk to nothing first, because the tween waits 1.5 seconds and the finger would
            // stand there at full size until then.
            membershipFinger->transform().SetLocalScale(Vec3(0));
            tween::Scale(membershipFinger->transform(), Vec3(1), 0.5f).SetDelay(1.5f);
            Hide(ui.LeaveCounter);
            break;
        case 17:
            Custom_Analytics::TutorialComplete(10, "OpenRegister");
            Hide(membershipFinger);
            Show(closeCounterFinger);
            HandleObjective("Close Register");
            Show(CashCounterManager::Instance->TouchProtection);
            // Stays set until the tutorial ends, when Finish or step 22 clears it; Update clears
            // it too once the saved value is 1.
            BlockCounter = true;
            Show(ui.LeaveCounter);
            break;
        case 18:
            Custom_Analytics::TutorialStart(11, "MoveToClinic");
            Hide(closeCounterFinger);
            Hide(ui.interactButton);
            HandleObjective("Move To Clinic", 2);
            TurnTo(Clinic, 1);
            Show(Clinic);
            break;
        case 19: {
            Hide(StoreBlock);
            Hide(TabFinger);
            Interactable(otherButtons, false);
            HandleObjective("Purchase a Mat");
            for (const GameObject* row : ShopManager::instance->shopItems)
                row->GetComponent<ShopItem>()->button->interactable = false;
            if (Button* first = FirstStoreRow()) {
                first->interactable = true;
                // The token is kept so that step 21 can remove this listener again. The listener
                // asks for 21, which is why step is set to 21 below and not left to count on to
                // 20.
                storeRowContinue_ = first->onClick.Add(this, [] { ContinueAt(21); });
                itemFinger->transform().SetParent(&first->transform(), false);
            }
            Show(itemFinger);
            // The list is held still so that the first row, the one left clickable and carrying
            // the finger, stays in place; step 21 lets it scroll again.
            if (StoreScroll) StoreScroll->vertical = false;
            StoreButton->interactable = false;
            step = 21;
            break;
        }
        case 21:
            Hide(itemFinger);
            Show(PurchaseFinger);
            if (Button* first = FirstStoreRow(); first && storeRowContinue_) first->onClick.Remove(*storeRowContinue_);
            storeRowContinue_.reset();
            if (StoreScroll) StoreScroll->vertical = true;
            break;
        case 22:
            Hide(PurchaseFinger);
            HandleObjective("");
            Prefs::SetInt("MartTutorial", 1);
            gym.IsTutorial = false;
            ShopManager::instance->checkPurchaseStatus();
            Interactable(buttonsTodisable, true);
            Interactable(otherButtons, true);
            TimeManager::instance->IsDayCycleOn = true;
            BlockCounter = false;
            break;
        default:
            break;
    }
}

void TutorialManager::Reset() {
    GymManager& gym = Gym();
    TimeManager::instance->IsDayCycleOn = false;
    TimeManager::SetTimeOfDay(9);
    Show(ForSaleBoard);
    // A duration of zero puts the doors straight into their closed rotation.
    for (GameObject* door : {DoorLeft, DoorRight})
        if (door) tween::LocalRotate(door->transform(), Vec3(0), 0);
    Hide(OpenSign);
    Show(CloseSign);
    Show(DummyTrashBags);
    Show(DummyFootprints);
    Hide(Spray);
    Hide(Broom);
    Hide(Ui().ToolsButton);
    GarbageHandler::Instance->AddGarbage(kMess);
    GymManager::SetCash(kPrice);
    LevelUpManager::instance->SetXp(0);
    Hide(Joystick);
    Hide(Ui().ChristmasButton);
    Hide(Ui().ChristmasButtonShine);
    if (playerStart) {
        gym.PlayerObject->transform().SetPosition(playerStart->position());
        gym.PlayerObject->transform().SetRotation(playerStart->rotation());
    }
}

void TutorialManager::Uncover(GameObject& real, GameObject& dummy, std::vector<Ref<GameObject>>& list) {
    Hide(&dummy);
    Show(&real);
    for (Transform* piece : real.transform().children()) list.emplace_back(&piece->gameObject());
}

void TutorialManager::ItemTrashed() {
    // Compares for equality, so the third piece alone reports to the tutorial and later ones
    // change nothing but the count.
    if (++trashCounter == 3) ContinueAt(6);
}

void TutorialManager::pickedTrash() {
    if (GarbageOutline) GarbageOutline->SetEnabled(true);
    Show(GarbagePointer);
    TurnTo(GarbagePointer, 1);
}

void TutorialManager::LookAtPatient() {
    // The clinic lesson follows tut instead of step: 0 before the patient is looked at, 1 until
    // the cure, 2 afterwards. Each of the two calls acts only on its own value, so repeated
    // reports are harmless.
    if (tut != 0) return;
    tut = 1;
    Custom_Analytics::TutorialComplete(11, "MoveToClinic");
    Custom_Analytics::TutorialStart(12, "CurePatient");
    HandleObjective("Look For Problem");
    if (patient) StartCoroutine(RotateCameraToPoint(patient, 0.5f));
}

void TutorialManager::PatientTutorialComplete() {
    if (tut != 1) return;
    Custom_Analytics::TutorialComplete(12, "CurePatient");
    tut = 2;
    HandleObjective("");
    Prefs::SetInt("MartTutorial", 1);
    Hide(Clinic);
    Finish();
    Invoke("RunShopTutorial", 10);
}

void TutorialManager::Finish() {
    GymManager::instance->IsTutorial = false;
    ShopManager::instance->checkPurchaseStatus();
    Interactable(buttonsTodisable, true);
    Interactable(otherButtons, true);
    TimeManager::instance->IsDayCycleOn = true;
    BlockCounter = false;
}

void TutorialManager::Cheer() {
    SfxManager::instance->Play(SfxManager::instance->happy);
    Haptics::Get().Pop();
}

void TutorialManager::HandleObjective(std::string str, float delay) {
    StartCoroutine(Objective(std::move(str), delay));
}

void TutorialManager::DockBanner() {
    const UIManager& ui = *UIManager::instance;
    const bool tablet = TabletHandler::Instance->Tablet->activeSelf();
    const bool counter = CashCounterManager::Instance->CounterCamera->activeInHierarchy() ||
                         GymShopManager::Instance->CounterCamera->activeInHierarchy();
    // An open tablet wins over a counter, and the counter over normal play. Setting both anchors
    // and the pivot to one point makes the offset count from that point of the parent.
    const Dock& dock = tablet ? tabletDock : counter ? counterDock : playDock;
    RectTransform& place = *objective->transform().parent()->gameObject().GetComponent<RectTransform>();
    place.anchorMin = place.anchorMax = place.pivot = dock.anchor;
    place.anchoredPosition = dock.offset;
    // It slides out over the edge of the screen it is docked at, across nothing the player reads.
    const float edge = dock.anchor.x < 0.5f ? -1 : 1;
    // At 0 the banner is in place and at 1 it is 600 units out. Docked on the left with bannerOut_
    // at 0.5 it stands at -300, docked on the right at 300.
    objective->GetComponent<RectTransform>()->anchoredPosition.x = bannerOut_ * kBannerOut * edge;
    // A report or the pause panel is read first; the lesson waits behind it.
    Show(lesson, !ui.PausePanel->activeSelf() && !ui.DayEndPanel->activeSelf() && !ui.levelUpPanel->activeSelf());
    // With the tablet open, this shows only while no objective is visible or on its way, as both
    // would claim the same place.
    if (underTabletDock) Show(underTabletDock, !tablet || (!objective->activeSelf() && goalsComing_ == 0));
}

void TutorialManager::SlideBanner(float from, float to, Ease ease, float delay) {
    // Set at once, because a delayed tween writes nothing until it starts and the banner would
    // keep its old position meanwhile.
    bannerOut_ = from;
    Tween slide = tween::Value(*this, from, to, 0.5f, [this](float out) { bannerOut_ = out; }).SetEase(ease);
    slide.SetDelay(delay).OnStart([] { SfxManager::instance->Play(SfxManager::instance->swish); });
    if (to == 1) slide.OnComplete([this] { Hide(objective); });
}

Routine TutorialManager::Objective(std::string str, float delay) {
    // Counted from the request until the banner appears, so DockBanner knows of an objective
    // during the waits too. An empty text only ends the current objective and is not counted.
    if (!str.empty()) ++goalsComing_;
    co_await WaitForSeconds(delay);
    if (str.empty() || objective->activeSelf()) {
        Hide(objText);
        Show(objTick);
        Cheer();
        SlideBanner(0, 1, Ease::InBack, 0.6f);
        // The old banner leaves after 0.6 seconds and slides for 0.5, so it is hidden at 1.1,
        // before this wait ends. A shorter wait would let that late hiding take the new objective
        // away.
        co_await WaitForSeconds(1.2f);
        if (str.empty()) co_return;
    }
    --goalsComing_;
    Hide(objTick);
    Show(objText);
    ObjTextLoc->term = str;
    Show(objective);
    SlideBanner(1, 0, Ease::OutBack, 0);
}

void TutorialManager::TurnTo(GameObject* goal, float wait) {
    if (goal) StartCoroutine(RotateCameraToPoint(&goal->transform(), wait));
}

Routine TutorialManager::RotateCameraToPoint(Ref<Transform> pos, float wait) {
    Show(CamBlock);
    co_await WaitForSeconds(wait);
    // The goal can vanish during the wait. The block is lifted only if no other turn is running,
    // since that one still needs it and lifts it itself.
    if (!pos) {
        if (hasReachedTarget) Hide(CamBlock);
        co_return;
    }
    target = pos;
    // Hands the turn to Update. A later call simply replaces the target, so the newest goal wins.
    hasReachedTarget = false;
    if (!cameraLook) co_return;
    // Look input left over is dropped and the camera's own rotation reset to none, because
    // TurnCamera turns only the body.
    cameraLook->delta = Vec2(0);
    cameraLook->m_HorizontalRot = 0;
    cameraLook->m_VerticalRot = 0;
    if (Camera* camera = Camera::Main()) camera->transform().SetLocalRotation(Quat(1, 0, 0, 0));
}

void TutorialManager::TurnCamera() {
    if (!target || !playerObject) {
        hasReachedTarget = true;
        return Hide(CamBlock);
    }
    Transform& body = playerObject->transform();
    Vec3 ahead = target->position() - body.position();
    // Height is ignored, so the body turns about the vertical axis and does not tilt. Standing
    // exactly on the goal leaves no direction, and the body's own forward is used.
    ahead.y = 0;
    const Quat wanted = LookRotation(glm::length(ahead) > 0 ? ahead : body.forward());
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // a rounding error above 1 from making acos return NaN.
    const float dot = std::min(std::abs(glm::dot(body.rotation(), wanted)), 1.f);
    // The dot product gives half the angle: 0.7071 yields 45 degrees, doubled to 90.
    const float angle = dot > 0.999999f ? 0 : 2 * std::acos(dot) * 57.29578f;
    if (angle > stopThreshold) {
        // Covers a share of the remaining angle each frame, so the turn slows towards the end and
        // needs stopThreshold to finish. The clamp keeps a long frame from overshooting.
        body.SetRotation(glm::slerp(body.rotation(), wanted, Clamp01(rotationSpeed * Time::deltaTime())));
    } else {
        hasReachedTarget = true;
        Hide(CamBlock);
    }
}

}  // namespace game
