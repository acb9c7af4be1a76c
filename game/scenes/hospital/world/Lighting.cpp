/*
 * Sets up the light, sky and fog, and the clock that changes them over the day. BuildLighting
 * reads colours and hours from lighting.json, creates the lights and hands the sun, moon and sky
 * material to the TimeManager. Two components then follow the clock in LateUpdate: one tints the
 * shared outdoor material, the other turns and scales the lamps to fill in for the sun. Both read
 * TimeManager::instance, so it must be set before they run.
 */
#include "engine/platform/Assets.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/hospital/Builders.h"

namespace game {
namespace {

/// The ambient light stays on all night for the sake of the rooms, so the outdoors is dimmed by its material.
class NightDimmer final : public Component {
public:
    explicit NightDimmer(MaterialPtr material) : material_(std::move(material)) {}

    void LateUpdate() override { material_->color = Lerp(kWhite, Rgb(0x3A4670), TimeManager::instance->skyboxParam); }

private:
    MaterialPtr material_;
};

/// The sun shines into the rooms too. The lamps make up what it lacks, so the rooms are as bright at any hour.
class LampDimmer final : public Component {
public:
    void LateUpdate() override {
        // The light on what faces along x, y and z.
        static const Vec3 wanted{0.1f, 0.48f, 0.24f};
        const Light& sun = *TimeManager::instance->SunDirectionalLight;
        // The inner max drops axes the sun hits from behind, which would otherwise raise the need.
        // With a sun of 0.3 shining straight down, (0.1, 0.18, 0.24) is lacking, so the lamps get
        // an intensity of about 0.32.
        const Vec3 lacking = glm::max(wanted - glm::max(-sun.transform().forward() * sun.intensity, 0.f), 0.f);
        gameObject().GetComponent<Light>()->intensity = glm::length(lacking);
        // The direction needs a vector that is not zero. That holds while the sun stays below
        // 0.54, the length of `wanted`; BuildLighting gives the clock a range up to 0.3.
        transform().SetLocalRotation(LookRotation(-lacking));
    }
};

// Expects a list of pairs, a position and a colour string, and keeps them in the order of the
// file. A pair that is too short throws.
Gradient ReadGradient(const nlohmann::json& keys) {
    Gradient gradient;
    for (const auto& key : keys) gradient.keys.emplace_back(key.at(0), ParseColor(key.at(1).get<std::string>()));
    return gradient;
}

Light& AddLight(const char* name, Vec3 eulerAngles, Color color, float intensity) {
    auto& light = Node(name, nullptr, {}, eulerAngles).AddComponent<Light>();
    light.color = color;
    light.intensity = intensity;
    return light;
}

EventInfo TimedEvent(std::string name, float hour, std::function<void()> callback) {
    EventInfo event{std::move(name), hour};
    event.Event.AddPersistent(std::move(callback));
    return event;
}

}  // namespace

void BuildLighting(Hospital& hospital) {
    const nlohmann::json preset = Assets::LoadJson("lighting.json");
    RenderSettings& settings = RenderSettings::Get();
    settings.ambientSky = {0.5f, 0.51f, 0.53f, 1};
    settings.ambientGround = {0.84f, 0.85f, 0.87f, 1};
    settings.fogStart = 16;
    settings.fogEnd = 95;
    settings.skybox = MakeMaterial({.color = ParseColor(preset.at("sky").get<std::string>())});

    TimeManager& clock = hospital.clock;
    hospital.gym.MainLight = clock.SunDirectionalLight = &AddLight("Sun", {45, 0, 0}, kWhite, 0);
    clock.MoonDirectionalLight = &AddLight("Moon", {225, 0, 0}, Rgb(0x9DB4FF), 0);
    // The intensity of 0 is a placeholder, as LampDimmer sets it on the Light that AddLight has
    // put on the same object.
    AddLight("Lamps", {}, Rgb(0xFFF8EC), 0).gameObject().AddComponent<LampDimmer>();
    AddLight("Bounce", {5, 65, 0}, Rgb(0xE8F2FF), 0.17f);

    clock.Preset = {ReadGradient(preset.at("DirectionalColor")), ReadGradient(preset.at("FogColor"))};
    clock.morningInterval = {preset.at("morningInterval").at(0).get<float>(),
                             preset.at("morningInterval").at(1).get<float>()};
    clock.afterNoonInterval = {preset.at("afterNoonInterval").at(0).get<float>(),
                               preset.at("afterNoonInterval").at(1).get<float>()};
    clock.lightIntensity = {0, 0.3f};
    clock.shadowStrength = 0.9f;
    clock.MoonIntensity = {0, 0.1f};
    clock.IsShadowChangeOn = clock.IsSkyBoxOn = clock.IsMoonActive = clock.IsMoonRotationOn = clock.IsEventsOn = true;
    // The clock gets the very material the render settings use, so what it changes there shows in
    // the sky.
    clock.skyboxMat = settings.skybox;
    clock.customPropertyName = RenderSettings::skyNightParameter;
    clock.gameObject().AddComponent<NightDimmer>(hospital.outdoors);

    GymManager& gym = hospital.gym;
    // The callbacks hold a reference to hospital.gym itself, not to the local name, so the
    // hospital must outlive the clock's events.
    clock.events = {TimedEvent("Opening", 9, [&gym] { gym.DayStarted(); }),
                    TimedEvent("Closing", 18, [&gym] { gym.DayEnded(); })};
}

}  // namespace game
