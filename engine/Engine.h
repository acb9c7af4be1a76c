#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/RecordingServices.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace eng {

struct EngineOptions {
    /// Where the player's data lives; empty keeps it in memory.
    std::filesystem::path dataDir{};
    uint32_t seed = 0;
    /// None plays nothing.
    std::unique_ptr<AudioBackend> audio{};
};

/// Owns every facility and runs the frame. Needs no display: drawing is a hook.
class Engine {
public:
    explicit Engine(Clock& clock, EngineOptions options = {});
    ~Engine();

    /// Loads a scene now; its Starts run in the next frame.
    void LoadScene(std::string_view name);
    /// Runs one frame.
    void Step();
    /// Ends every routine and object. The destructor does so too, but can only log what they throw.
    void Shutdown();

    /// Draws the frame, when there is something to draw on.
    std::function<void()> render;

private:
    /// From the static solids as they are now.
    void BakeNavMesh();

    Clock& clock_;
    Application application_;
    Time time_;
    DateTime dateTime_;
    Random random_;
    Prefs prefs_;
    RecordingServices services_;
    Localization localization_;
    Input input_;
    Audio audio_;
    RenderSettings renderSettings_;
    Physics physics_;
    Physics2D physics2d_;
    NavMesh navMesh_;
    EventSystem eventSystem_;
    TweenManager tweens_;
    Scheduler scheduler_;
    SceneManager scenes_;
    World world_;
    uint64_t bakedRevision_ = 0;
    bool navMeshStale_ = false;
};

}  // namespace eng
