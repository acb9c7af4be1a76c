#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "game/Common.h"
#include "game/core/Stored.h"

namespace game {

class DialogueUI;
class HospitalRoom;

/// The heads-up display. It owns every widget of the play scene; the rest of the game drives them directly.
class UIManager final : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<UIManager> instance;

    void Awake() override;
    void Start() override { StartCoroutine(StartUp()); }
    void Update() override;

    void UpdateCashBar();
    void OffButtons();
    /// Shows or hides the images of the action buttons; their objects stay as they are.
    void AllActionbuttons(bool status);
    void ChangeCanvasCamera(Camera* cam);

    // Toasts. The caller starts the routines on a component of its own.
    Routine NoCash();
    Routine ShowCashError();
    Routine ShowError(std::string error);
    void showNotification(const std::string& msg);

    // The purchase panel.
    void OpenPurchasePanel(HospitalRoom& machine);
    /// `PurchaseFunc` tests the wallet and closes the panel itself. `name` is a term, with `args` in its "{}".
    void OpenPurchasePanel(const std::string& name, float price, Action PurchaseFunc, Action VideoAdFunc,
                           std::vector<std::string> args = {});
    void ClosePurchasePanel();
    /// Takes the price from the wallet, or shows the toast and returns false.
    bool Pay(float price);
    void BuyRack();
    void BuyRoom(int price, HospitalRoom& room, const Action& action);
    void UnlockWithAd() { ClosePurchasePanel(); }
    void GiveCashWithAd() {}

    // For the scene to bind.
    void ShowSprintAdPanel() { Show(SprintPanel); }
    void CloseSprintAdPanel() { Hide(SprintPanel); }
    void SprintAd() {}
    void SetChristmasPanel(bool status) { Show(ChristmasPanel, status); }
    void openAchievements(bool status) { Show(AchievementsPanel, status); }
    void openDailyReward(bool) {}
    void openDailyMissions(bool) {}
    void OpenURL(const std::string& link);

    // Pausing, the day and the reports: UIManagerReports.cpp.
    void PauseGame();
    void ResumeGame();
    static void MainMenu();
    static int Day() { return Prefs::GetInt("Day", 1, {1, 9999}); }
    void SetDay(int day);
    void UpdateDay();
    void NewDay();
    Routine ShowDayEndScreen(float wait);
    void CloseDayScreen();
    void GiveCashAD() { CloseDayScreen(); }
    void DoubleProfitAD() { CloseDayScreen(); }
    void skipTimeAD() {}
    Routine ShowLevelUpScreen();
    void CloseLevelUpScreen();
    void UpdateSatisfaction();
    void CustomerSatisfied();
    void CustomerUnSatisfied();

    static inline Stored<int> CustomersPerDay{"CustomersPerDay", 0, {.min = 0}};
    static inline Stored<float> EarningPerDay{"EarningPerDay", 0, {.min = 0}};
    static inline Stored<float> SpentPerDay{"SpentPerDay", 0, {.min = 0}};
    static inline Stored<int> CustomersPerLevel{"CustomersPerLevel", 0, {.min = 0}};
    static inline Stored<float> EarningPerLevel{"EarningPerLevel", 0, {.min = 0}};
    static inline Stored<float> Satisfaction{"Satisfaction", 0, {0, 1}};

    // The hospital's look and the settings: UIManagerSettings.cpp.
    static constexpr const char* kDefaultName = "HOSPITAL";
    /// In characters.
    static constexpr size_t kLongestName = 20;
    static std::string GymName() { return Prefs::GetString("GymName", kDefaultName); }
    void SetRenamePanel(bool status);
    /// A blank name stands for the default one.
    void changeName(const std::string& name);
    void selectLogo(int i);
    void SetCustomizationPanel(bool status);
    void SetWallColorPanel(bool status);
    void changeWallColor(Color color);
    void ToggleFloor(bool left);
    void ToggleRoof(bool left);
    void UpdateFloorMaterial();
    void UpdateRoofMaterial();
    void SetLanguagePanel(bool status);
    void UpdateLanguageToggle(int i);
    void SetUpSetting();
    void SetFrameRate(float i);
    void SetShadows(float i);
    void SetCamSensitivity(float i);
    void ChangeRadio();
    void setMusicUI() {}

    static inline Stored<int> GymLogo{"Logo"};
    static inline Stored<int> music{"musicOption", 0, {0, 3}};

    Ref<GameObject> PlayerCanvas;
    /// The part of PlayerCanvas that is of no use in surgery mode.
    Ref<GameObject> WalkingControls;
    Ref<Camera> FpsCam;
    Ref<GameObject> MainCanvas, Loading;
    Ref<Text> CashBarText, CashTransectionText;
    Ref<GameObject> NotEnoughCashError;
    /// Its parent is the toast.
    Ref<Text> ErrorText;
    Ref<Button> retractorButton, knifeButton, enterSurgeryButton, exitButton, StitchBrain, StitchHeart;
    Ref<Image> purchasePanelIcon;
    Ref<Button> tabletButton, interactButton, procedureButton, sitButton, hammerButton, boneSawButton,
        boneSawButtonTransplant, defibrilationButton, RepairButton, bandageButton, PlaceButton, GarbageButton,
        PickupButton, LeaveCounter, LeaveShopCounter, DiscardCustomer, ZoomButton, UnZoomButton, DropButton,
        BroomButton, SprayButton, SprayDisinfectButton, stitchesButton, ToolsButton, TabletButton;
    Ref<GameObject> FPController, pauseButton, UnPaidBill, UnPaidBillTab, DoubleXPBadge, EndDayBtn, HygieneMeter,
        SprintPanel;
    Ref<Text> clockText, customerTimingText, dayText;
    Ref<Image> GarbageFill;
    Sprite selected, unSelected;
    std::vector<Ref<GameObject>> offButtons;
    /// While set, looking at a patient does not offer the procedure button.
    bool interactionOff = false;
    /// Its parent is the toast.
    Ref<Text> NotificationText;
    Ref<DialogueUI> dialogueUI;
    std::vector<Ref<Button>> AllActionButtons;

    Ref<GameObject> PurchasePanel;
    Ref<Text> Price, nameText;
    /// The machine on offer.
    Ref<HospitalRoom> tempMach;
    Ref<Button> PurchaseBtn, UnlockWithADBtn, FreeCashBtn;

    Ref<GameObject> PausePanel, DayEndPanel, levelUpPanel;
    Ref<Text> DayText, CustomersText, EarningsText, SpentText, ProfitText;
    Ref<Text> LevelText, LevelEarningsText, LevelCustomersText, LicencesText;
    /// One per level; a "-" stands for a line break.
    std::vector<std::string> LicencesMsgs;
    Ref<Slider> SatisfySlider;
    Ref<Image> Emoji;
    /// Unhappy, neutral, happy.
    std::vector<Sprite> emojis;
    Sprite tempEmoji;

    Ref<Text> versionText, gymNameText;
    Ref<GameObject> ChangePanel, CustomizationPanel, ChangeColorPanel, LanguagePanel;
    Ref<GameObject> RenameCam, WallCam, CustomDoneBtn;
    Ref<InputField> nameField;
    /// The name and the logo over the entrance.
    Ref<TextMesh> facadeName;
    MaterialPtr facadeLogo;
    /// The ticks of the language buttons.
    std::vector<Ref<GameObject>> Toggle;
    std::vector<Ref<Button>> logoSelections;
    Ref<Image> gymLogoImg, FloorImage, RoofImage;
    std::vector<Sprite> logoSprites, FloorSprites, RoofSprites;
    MaterialPtr WallMat;
    Ref<Renderer> FloorMat, RoofMat;
    std::vector<MaterialPtr> FloorMats, RoofMats;
    int FloorIndex = 0;
    int RoofIndex = 0;
    Ref<Slider> FrameRateSlider, ShadowsSlider, CamSensSlider;
    /// What the frame-rate slider and the radio button are set to.
    Ref<Text> frameRateText, musicText;

    Ref<GameObject> ChristmasButton, ChristmasButtonShine, ChristmasPanel, DailyRewardPanel, AchievementsPanel;

private:
    Routine StartUp();
    /// Gives the screen to a panel with a camera of its own, or back to the player.
    void TakeOverScreen(GameObject& panel, GameObject& cam, bool status);
    void ShowOffer(const std::string& name, std::vector<std::string> args, float price, bool withAdvert);
    /// Pays for a room or machine, or shows the toast and returns false.
    bool Buy(HospitalRoom& room, float price);
    void ChangeSatisfaction(float change, const Sprite& face);
    /// Lets the time run again, unless a screen that stops it is still up.
    void ReleaseTime();

    Tween emojiPulse_;

    Tween resumeFade_;
    /// Level-up screens in the order they were started, and how many of them have been closed.
    int levelUpsStarted_ = 0;
    int levelUpsClosed_ = 0;
};

}  // namespace game
