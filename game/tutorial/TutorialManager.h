#pragma once

#include "engine/render/Outline.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollView.h"
#include "game/Common.h"

namespace game {

class CameraLook;
class ShopItem;

/// Guides the first play-through, one step at a time, and teaches the tablet afterwards.
/// It never watches the world: whatever completes the current step calls `Continue`.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> instance;

    TutorialManager();

    /// Whether the tutorial is running and waits at that step.
    static bool IsAt(int wantedStep);
    /// Continues only when the tutorial waits at that step; what happens out of turn is ignored.
    static void ContinueAt(int wantedStep);
    /// Runs the current step's body and moves on.
    void Continue();
    void WaitAndContinue(float wait) { Invoke("Continue", wait); }
    /// Ticks the banner away, then shows the term's banner unless it is empty.
    void HandleObjective(std::string str, float delay = 0);
    void ItemTrashed();
    void pickedTrash();
    /// Begins the clinic phase.
    void LookAtPatient();
    /// Ends the tutorial, if it is in the clinic phase.
    void PatientTutorialComplete();

    // The side tutorials: TutorialManagerSide.cpp.
    void RunShopTutorial();
    void LicenseTutorial();
    /// Starts the licence tutorial after the report of the level that opens the first machine licence.
    void LevelUpClosed();
    /// Whether a side tutorial waits for the player.
    bool SideTutorialRunning() const;

    void Awake() override;
    void Start() override { StartCoroutine(StartUp()); }
    void Update() override;
    /// After the frame's routines, which may have opened a panel.
    void LateUpdate() override { DockBanner(); }

    Ref<GameObject> DoorLeft, DoorRight;
    Ref<GameObject> SaleBoardPointer, DoorPointer, CounterPointer, Clinic;
    Ref<GameObject> interactFinger, membershipFinger, closeCounterFinger;
    Ref<GameObject> TabFinger, itemFinger, PurchaseFinger;
    std::vector<Ref<Button>> buttonsTodisable;
    Ref<GameObject> DoorFinger;
    Ref<Button> SkipBtn;
    Ref<GameObject> objective, objTick, objArrow;
    /// The banner and the instruction cards, which wait behind a report or the pause panel.
    Ref<GameObject> lesson;
    /// Where the banner rests: in the play view, beside a counter's view, and over the tablet, whose tabs and rows
    /// it must leave free.
    struct Dock {
        Vec2 anchor, offset;
    } playDock, counterDock, tabletDock;
    /// What the banner takes the place of while it lies over the tablet.
    Ref<GameObject> underTabletDock;
    Ref<Text> objText;
    Ref<ScrollView> StoreScroll;
    Ref<GameObject> CloseSign, OpenSign;
    Ref<Button> StoreButton;
    std::vector<Ref<Button>> otherButtons;
    Ref<GameObject> StoreBlock;
    Ref<GameObject> ForSaleBoard;
    Ref<GameObject> TrashBags, DummyTrashBags, Footprints, DummyFootprints, Smell;
    Ref<GameObject> GarbagePointer;
    Ref<Outline> GarbageOutline;
    Ref<GameObject> Broom, Spray;
    Ref<Button> cross1, cross2;
    int step = -1;
    int trashCounter = 0;
    int CleanCounter = 0;
    Ref<GameObject> CamTutorial, ObjectiveTutorial, MoveTutorial, CamBlock;
    Ref<GameObject> Joystick, SprintButton;
    Ref<LocalizedText> ObjTextLoc;
    /// While set, the interaction ray offers no reception counter.
    bool BlockCounter = false;
    /// Where the first patient is treated.
    Ref<Transform> patient;
    Ref<Button> LicenseButton;
    Ref<GameObject> LicenseFinger, LicenseItemFinger;
    Ref<ScrollView> LicenseScroll;
    int LicenceStep = 0;
    /// Where a new game puts the player: outside, by the for-sale board.
    Ref<Transform> playerStart;
    Ref<Transform> target;
    Ref<GameObject> playerObject;
    Ref<CameraLook> cameraLook;
    float rotationSpeed = 5;
    /// Degrees.
    float stopThreshold = 1;
    bool hasReachedTarget = true;
    /// The clinic phase: 0 not begun, 1 running, 2 finished.
    int tut = 0;
    /// The shop tutorial: 0 waiting for the tablet, 1 for the first store row, 2 for the buy button, 10 done.
    int shopTutorial = 0;
    std::optional<Token> tabletClickAction, itemClickAction;

private:
    Routine StartUp();
    void RunStep(int current);
    void Reset();
    void Finish();
    Routine Objective(std::string str, float delay);
    Routine RotateCameraToPoint(Ref<Transform> pos, float wait);
    void TurnTo(GameObject* goal, float wait);
    void TurnCamera();
    void Cheer();
    /// Slides the banner between its frame, 0, and out of sight, 1.
    void SlideBanner(float from, float to, Ease ease, float delay);
    void DockBanner();
    /// Shows the interactive mess of a step in place of its look-alike, and lists it as mess.
    void Uncover(GameObject& real, GameObject& dummy, std::vector<Ref<GameObject>>& list);

    // The side tutorials.
    void OnShopTablet();
    void OnShopRow();
    void OnShopBuy();
    /// Hands the tablet back; `done` also stores that the shop tutorial needs no second run.
    void EndShopTutorial(bool done);
    void WatchShopOffer();
    void SetCrosses(bool interactable);
    ShopItem* FirstStoreItem() const;
    Button* FirstStoreRow() const;
    Button* FirstLicenceRow() const;

    std::optional<Token> storeRowContinue_, licenceTabletHook_, licenceTabHook_, licenceRowHook_;
    bool shopBuyArmed_ = false;
    /// How far out of its frame the banner is, from 0 to 1.
    float bannerOut_ = 0;
    /// Banners still to come in; till then the banner's place over the tablet stays clear of what it covers.
    int goalsComing_ = 0;
    /// The shop tutorial's wait for a free screen is under way.
    bool shopPending_ = false;
};

}  // namespace game
