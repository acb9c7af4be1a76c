/*
 * Keeps the hour of the day in the preferences store and derives the lighting, the timed events
 * and the clock label from it. With a preset, each update moves the hour on first, then turns it
 * into a fraction of the day that drives the sun and, if enabled, the moon. Events come next and
 * the label last, so the label shows an hour that an event callback has just set.
 */
#include "game/core/TimeManager.h"

#include "engine/render/RenderSettings.h"
#include "game/core/GymManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kHoursPerDay = 24;

float Wrapped(float hour) {
    return glm::mod(hour, kHoursPerDay);
}

// An interval without width counts as already passed and gives 1, which also avoids dividing by
// zero. For {0.25, 0.5} at 0.3 the result is 0.05 / 0.25 = 0.2.
float Ramp(Vec2 interval, float at) {
    return interval.y > interval.x ? Clamp01((at - interval.x) / (interval.y - interval.x)) : 1;
}

// Expects an hour from 0 up to 24: 13.5 reads 01:30 PM, and 0.25 reads 12:15 AM because a
// remainder of 0 is shown as 12.
std::string ClockLabel(float hour) {
    const int whole = static_cast<int>(hour);
    const int minutes = static_cast<int>(glm::fract(hour) * 60);
    return fmt::format("{:02}:{:02} {}", whole % 12 == 0 ? 12 : whole % 12, minutes,
                       Localization::Translate(whole > 11 ? "PM" : "AM"));
}

}  // namespace

float TimeManager::TimeOfDay() {
    // The shop's opening hour stands in until an hour has been stored.
    return Prefs::GetFloat("Time", static_cast<float>(GymManager::instance->ShopOpenTime));
}

void TimeManager::ResetEvents() {
    for (EventInfo& event : events) event.executed = false;
}

void TimeManager::Start() {
    if (IsDayCycleOn) SetTimeOfDay(RandomStartTime ? Random::Range(0.f, kHoursPerDay) : Wrapped(TimeOfDay()));
    if (IsEventsOn) ResetEvents();
}

void TimeManager::Update() {
    if (!Preset) return;
    // CycleDuration is the length of a whole day in seconds of game time: at 360, an hour passes
    // every 15 seconds. Wrapping turns 24.5 into 0.5.
    if (IsDayCycleOn) SetTimeOfDay(Wrapped(TimeOfDay() + Time::deltaTime() / CycleDuration * kHoursPerDay));
    const float dayFraction = TimeOfDay() / kHoursPerDay;
    UpdateSun(dayFraction);
    if (IsMoonActive && MoonDirectionalLight) UpdateMoon(dayFraction);
    if (IsEventsOn) FireEvents();
    UIManager::instance->clockText->text = ClockLabel(TimeOfDay());
}

float TimeManager::Daylight(float dayFraction) const {
    // The tests run in the order of the day, so each one relies on those before it. With the
    // default intervals, 06:00 (0.25) and 18:00 (0.75) both give 0.5.
    if (dayFraction < morningInterval.x || dayFraction > afterNoonInterval.y) return 0;
    if (dayFraction <= morningInterval.y) return Ramp(morningInterval, dayFraction);
    if (dayFraction < afterNoonInterval.x) return 1;
    return 1 - Ramp(afterNoonInterval, dayFraction);
}

Quat TimeManager::Turned(const Light& light, float angle) const {
    // The other two angles are the quaternion's own components, so they stay within a degree of zero.
    const Quat q = light.transform().localRotation();
    return rotationAxis == RotationAxis::X ? Euler(angle, q.y, q.z) : Euler(q.x, angle, q.z);
}

void TimeManager::UpdateSun(float dayFraction) {
    RenderSettings::Get().fogColor = Preset->FogColor.Evaluate(dayFraction);
    Light* sun = SunDirectionalLight;
    if (!sun) return;
    sun->color = Preset->DirectionalColor.Evaluate(dayFraction);
    // The angle is -90 at midnight, 0 at 06:00 and 90 at noon.
    sun->transform().SetRotation(Turned(*sun, dayFraction * 360 - 90));

    const float daylight = Daylight(dayFraction);
    sun->intensity = intensity = Lerp(lightIntensity.x, lightIntensity.y, daylight);
    _shadowStrength = daylight * shadowStrength;
    if (IsShadowChangeOn) sun->shadowStrength = _shadowStrength;
    if (IsSkyBoxOn) skyboxMat->floats[customPropertyName] = skyboxParam = 1 - daylight;
}

void TimeManager::UpdateMoon(float dayFraction) {
    Light& moon = *MoonDirectionalLight;
    const float daylight = Daylight(dayFraction);
    // The ends are swapped compared with the sun: y applies at night and x in full daylight.
    moon.intensity = Lerp(MoonIntensity.y, MoonIntensity.x, daylight);
    moon.shadowStrength = (1 - daylight) * MoonShadowStrength;
    // Adding 90 where the sun subtracts it keeps the two angles half a turn apart.
    if (IsMoonRotationOn) moon.transform().SetLocalRotation(Turned(moon, dayFraction * 360 + 90));
}

void TimeManager::FireEvents() {
    // The hour is read for each event, since a callback may set it.
    for (EventInfo& event : events) {
        // The tolerance is in hours and works both ways: at 0.2, an event set for 9 can fire from
        // 08:48 to 09:12. The executed flag keeps it from firing on every frame of that span.
        if (event.executed || std::abs(event.Time - TimeOfDay()) > eventsTolerance) continue;
        event.executed = true;
        Log::Info("Timed event: {}", event.eventName);
        event.Event.Invoke();
    }
    // Rearms the events once after midnight. At 0.1 a frame has to fall before 00:06 for this to
    // happen; passing that time clears the flag for the next night.
    if (!DayCycleCompleted && TimeOfDay() < ResetEventsTime) {
        DayCycleCompleted = true;
        ResetEvents();
    } else if (TimeOfDay() > ResetEventsTime) {
        DayCycleCompleted = false;
    }
}

}  // namespace game
