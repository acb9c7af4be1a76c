#pragma once

#include "engine/core/Keyframes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/Common.h"

namespace game {

/// Something that happens once a day at an hour.
struct EventInfo {
    std::string eventName;
    float Time = 0;
    eng::Event<> Event{};
    bool executed = false;
};

/// Colours over the day, from midnight (0) to midnight (1).
struct LightingPreset {
    Gradient DirectionalColor, FogColor;
};

/// The in-game clock: the hour, the sun and moon, and the day's timed events.
class TimeManager final : public Component {
public:
    enum class RotationAxis { X, Y };

    static inline Ref<TimeManager> instance;

    /// The hour, from 0 up to 24.
    static float TimeOfDay();
    static void SetTimeOfDay(float hour) { Prefs::SetFloat("Time", hour); }
    void ResetEvents();

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    Ref<Light> SunDirectionalLight;
    /// Without one the clock does nothing at all.
    std::optional<LightingPreset> Preset;
    RotationAxis rotationAxis = RotationAxis::X;
    bool IsDayCycleOn = true;
    bool RandomStartTime = false;
    float CycleDuration = 360;
    Vec2 morningInterval{0, 0.5f};
    Vec2 afterNoonInterval{0.5f, 1};
    Vec2 lightIntensity{0, 1};
    float intensity = 0;
    bool IsShadowChangeOn = false;
    float shadowStrength = 0.5f;
    float _shadowStrength = 0;
    bool IsSkyBoxOn = false;
    MaterialPtr skyboxMat;
    std::string customPropertyName;
    float skyboxParam = 0;
    bool IsMoonActive = false;
    Ref<Light> MoonDirectionalLight;
    bool IsMoonRotationOn = false;
    Vec2 MoonIntensity{0, 1};
    float MoonShadowStrength = 0.5f;
    bool IsEventsOn = false;
    std::vector<EventInfo> events;
    float eventsTolerance = 0.2f;
    float ResetEventsTime = 0.1f;
    bool DayCycleCompleted = false;

private:
    /// 0 at night, 1 by day, and a ramp through the morning and the afternoon.
    float Daylight(float dayFraction) const;
    Quat Turned(const Light& light, float angle) const;
    void UpdateSun(float dayFraction);
    void UpdateMoon(float dayFraction);
    void FireEvents();
};

}  // namespace game
