/*
 * Stores and applies the hospital's look and the player's settings. The setters save a choice and
 * update the widgets or materials that show it, and SetUpSetting sends the saved settings through
 * them at start-up. Floor and roof take a detour: the toggles only save the neighbouring index,
 * and the update methods read it back, check it and apply it. Panels with their own camera share
 * TakeOverScreen, which swaps the controls, the canvas camera and the tablet together.
 */
#include "engine/platform/Application.h"
#include "engine/text/Font.h"
#include "game/core/GymManager.h"
#include "game/player/CameraLook.h"
#include "game/player/PlayerManager.h"
#include "game/store/MarketingManager.h"
#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/Language.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// A stored choice that names nothing in the list counts as its first entry.
template <class T>
int Valid(int index, const std::vector<T>& choices) {
    // An empty list also gives 0, so a caller that indexes with the result needs at least one
    // entry.
    return index >= 0 && index < std::ssize(choices) ? index : 0;
}

template <class T>
int Neighbour(int index, bool left, const std::vector<T>& choices) {
    // Going left adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: with four choices, left from 0 gives 3 % 4 = 3, and right from 3 gives 0. The list
    // must not be empty, as its size is the divisor.
    const auto count = static_cast<int>(choices.size());
    return (index + (left ? count - 1 : 1)) % count;
}

void ShowStation(Text& label, int option) {
    // Options count from 0 but are shown from 1, so option 0 is "Station 1".
    ShowTerm(label, "Station {}", {std::to_string(option + 1)});
}

}  // namespace

void UIManager::TakeOverScreen(GameObject& panel, GameObject& cam, bool status) {
    Show(&cam, status);
    Show(&panel, status);
    for (GameObject* control : {FPController, pauseButton, PlayerCanvas, HygieneMeter}) Show(control, !status);
    ChangeCanvasCamera(status ? cam.GetComponent<Camera>() : FpsCam.get());
    // The tablet closes while the panel is up and opens again afterwards, except in the tutorial,
    // where it stays closed both ways.
    if (status || GymManager::instance->IsTutorial)
        TabletHandler::Instance->CloseTablet();
    else
        TabletHandler::Instance->OpenTablet();
}

void UIManager::SetRenamePanel(bool status) {
    TakeOverScreen(*ChangePanel, *RenameCam, status);
    if (status) {
        // The default name is offered as an empty field; if it is left empty, changeName puts the
        // default back.
        nameField->text = GymName() == kDefaultName ? "" : GymName();
        nameField->Activate();
    } else if (TutorialManager::IsAt(4)) {
        TutorialManager::instance->Continue();
    }
}

void UIManager::changeName(const std::string& name) {
    std::string fitting = FirstCharacters(name, kLongestName);
    // The byte is compared as unsigned because the bytes of multi-byte UTF-8 characters would be
    // negative in a signed char and be erased along with the control characters.
    std::erase_if(fitting, [](unsigned char byte) { return byte < ' '; });
    // This comes after the control characters are gone, so a name of nothing but tabs or spaces
    // also becomes the default.
    if (fitting.find_first_not_of(' ') == std::string::npos) fitting = kDefaultName;
    Prefs::SetString("GymName", fitting);
    gymNameText->text = facadeName->text = fitting;
}

void UIManager::selectLogo(int i) {
    // The checked index is stored before anything uses it, so the lookups below stay within
    // logoSprites, provided that list is not empty.
    GymLogo = Valid(i, logoSprites);
    for (int index = 0; const Button* choice : logoSelections)
        choice->gameObject().GetComponent<Image>()->sprite = index++ == GymLogo ? selected : unSelected;
    gymLogoImg->sprite = facadeLogo->texture = logoSprites[GymLogo];
    MarketingManager::instance->updateBillBoards();
}

void UIManager::SetCustomizationPanel(bool status) {
    TakeOverScreen(*CustomizationPanel, *WallCam, status);
}

void UIManager::SetWallColorPanel(bool status) {
    Show(ChangeColorPanel, status);
    Show(CustomDoneBtn, !status);
}

void UIManager::changeWallColor(Color color) {
    WallMat->color = WallMat->emissionColor = color;
    WallMat->emission = true;
}

void UIManager::ToggleFloor(bool left) {
    Prefs::SetInt("Floor", Neighbour(FloorIndex, left, FloorMats));
    UpdateFloorMaterial();
}

void UIManager::ToggleRoof(bool left) {
    Prefs::SetInt("Roof", Neighbour(RoofIndex, left, RoofMats));
    UpdateRoofMaterial();
}

void UIManager::UpdateFloorMaterial() {
    // With nothing stored, the index already in the component is used. Only FloorMats is checked,
    // so FloorSprites must be at least as long and in the same order.
    FloorIndex = Valid(Prefs::GetInt("Floor", FloorIndex), FloorMats);
    FloorMat->sharedMaterial = FloorMats[FloorIndex];
    FloorImage->sprite = FloorSprites[FloorIndex];
}

void UIManager::UpdateRoofMaterial() {
    RoofIndex = Valid(Prefs::GetInt("Roof", RoofIndex), RoofMats);
    RoofMat->sharedMaterial = RoofMats[RoofIndex];
    RoofImage->sprite = RoofSprites[RoofIndex];
}

void UIManager::SetLanguagePanel(bool status) {
    Show(LanguagePanel, status);
    UpdateLanguageToggle(Language::Current());
    // It also opens over the pause panel and the tablet, which keep the controls hidden.
    if (PausePanel->activeSelf() || TabletHandler::Instance->Tablet->activeSelf()) return;
    Show(pauseButton, !status);
    Show(PlayerCanvas, !status);
}

void UIManager::UpdateLanguageToggle(int i) {
    // An index outside the list clears all the ticks.
    for (int index = 0; GameObject * tick : Toggle) Show(tick, index++ == i);
}

void UIManager::SetUpSetting() {
    SetFrameRate(static_cast<float>(Prefs::GetInt("FrameRate", 2, {0, 2})));
    ShowStation(*musicText, music);
    SetShadows(static_cast<float>(Prefs::GetInt("Shadows", 0, {0, 1})));
    // The slider's own limits bound the stored value, so changing them in the scene changes what
    // is accepted here.
    SetCamSensitivity(Prefs::GetFloat("CamSensitivity", 15, {CamSensSlider->minValue, CamSensSlider->maxValue}));
    versionText->text = fmt::format("v{}", Application::version);
}

void UIManager::SetFrameRate(float i) {
    constexpr const char* kRates[] = {"Low", "Medium", "High"};
    Prefs::SetInt("FrameRate", static_cast<int>(i));
    // Without notification, moving the slider here does not call its change handler again.
    FrameRateSlider->SetValueWithoutNotify(i);
    // The position is cut to a whole number and clamped to the three labels, so 1.9 reads
    // "Medium".
    ShowTerm(*frameRateText, kRates[std::clamp(static_cast<int>(i), 0, 2)]);
}

void UIManager::SetShadows(float i) {
    Prefs::SetInt("Shadows", static_cast<int>(i));
    ShadowsSlider->SetValueWithoutNotify(i);
    GymManager::instance->MainLight->shadows = i != 0 ? LightShadows::Hard : LightShadows::None;
}

void UIManager::ChangeRadio() {
    // The four options wrap round, 3 going back to 0; the divisor has to agree with the 0 to 3
    // range declared for music.
    music = (music + 1) % 4;
    ShowStation(*musicText, music);
}

void UIManager::SetCamSensitivity(float i) {
    Prefs::SetFloat("CamSensitivity", i);
    CamSensSlider->SetValueWithoutNotify(i);
    CameraLook& look = *PlayerManager::instance->cameraLook;
    look.Sensitivity_X() = look.Sensitivity_Y() = i;
}

}  // namespace game
