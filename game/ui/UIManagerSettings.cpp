#include "engine/platform/Application.h"
#include "game/core/GymManager.h"
#include "game/player/CameraLook.h"
#include "game/player/PlayerManager.h"
#include "game/store/MarketingManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// A stored choice that names nothing in the list counts as its first entry.
template <class T>
int Valid(int index, const std::vector<T>& choices) {
    return index >= 0 && index < std::ssize(choices) ? index : 0;
}

}  // namespace

void UIManager::changeName(const std::string& name) {
    Prefs::SetString("GymName", name);
    gymNameText->text = name;
}

void UIManager::selectLogo(int i) {
    GymLogo = Valid(i, logoSprites);
    for (int index = 0; const Button* choice : logoSelections)
        choice->gameObject().GetComponent<Image>()->sprite = index++ == GymLogo ? selected : unSelected;
    gymLogoImg->sprite = logoSprites[GymLogo];
    MarketingManager::instance->updateBillBoards();
}

void UIManager::UpdateFloorMaterial() {
    FloorIndex = Valid(Prefs::GetInt("Floor", FloorIndex), FloorMats);
    FloorMat->sharedMaterial = FloorMats[FloorIndex];
    FloorImage->sprite = FloorSprites[FloorIndex];
}

void UIManager::UpdateRoofMaterial() {
    RoofIndex = Valid(Prefs::GetInt("Roof", RoofIndex), RoofMats);
    RoofMat->sharedMaterial = RoofMats[RoofIndex];
    RoofImage->sprite = RoofSprites[RoofIndex];
}

void UIManager::SetUpSetting() {
    SetFrameRate(static_cast<float>(Prefs::GetInt("FrameRate", 2, {0, 2})));
    SetShadows(static_cast<float>(Prefs::GetInt("Shadows", 0, {0, 1})));
    SetCamSensitivity(Prefs::GetFloat("CamSensitivity", 15, {CamSensSlider->minValue, CamSensSlider->maxValue}));
    versionText->text = fmt::format("v{}", Application::version);
}

void UIManager::SetFrameRate(float i) {
    Prefs::SetInt("FrameRate", static_cast<int>(i));
    FrameRateSlider->SetValueWithoutNotify(i);
}

void UIManager::SetShadows(float i) {
    Prefs::SetInt("Shadows", static_cast<int>(i));
    ShadowsSlider->SetValueWithoutNotify(i);
    GymManager::instance->MainLight->shadows = i != 0 ? LightShadows::Hard : LightShadows::None;
}

void UIManager::SetCamSensitivity(float i) {
    Prefs::SetFloat("CamSensitivity", i);
    CamSensSlider->SetValueWithoutNotify(i);
    CameraLook& look = *PlayerManager::instance->cameraLook;
    look.Sensitivity_X() = look.Sensitivity_Y() = i;
}

}  // namespace game
