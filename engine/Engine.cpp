#include "engine/Engine.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"

namespace eng {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& dataDir, const char* name) {
    if (dataDir.empty()) return {};
    std::filesystem::create_directories(dataDir);
    return dataDir / name;
}

}  // namespace

Engine::Engine(Clock& clock, EngineOptions options)
    : clock_(clock),
      random_(options.seed),
      prefs_(FileIn(options.dataDir, "prefs.sqlite")),
      services_(FileIn(options.dataDir, "services.jsonl")),
      audio_(std::move(options.audio)) {
    // The first frame's Starts show what the save has bought, so the new scene is baked once, after it.
    scenes_.sceneLoaded.Add([this] { navMeshStale_ = true; });
    application_.paused.Add([] { Prefs::Flush(); });
}

Engine::~Engine() {
    // The store goes last, and saves whatever happened here.
    try {
        Shutdown();
    } catch (const std::exception& error) {
        Log::Error("while shutting down: {}", error.what());
    }
}

void Engine::Shutdown() {
    try {
        scheduler_.Shutdown();
    } catch (...) {
        world_.Clear(true);
        throw;
    }
    world_.Clear(true);
}

void Engine::BakeNavMesh() {
    navMeshStale_ = false;
    bakedRevision_ = physics_.staticRevision();
    navMesh_.Bake(physics_.StaticTriangles());
}

void Engine::LoadScene(std::string_view name) {
    SceneManager::LoadScene(name);
    scenes_.ApplyPendingLoad();
}

// The order of the frame is defined here and nowhere else.
void Engine::Step() {
    time_.BeginFrame(clock_.Tick());
    input_.BeginFrame();
    eventSystem_.Dispatch();
    while (time_.TakeFixedStep()) {
        world_.RunFixedUpdate();
        physics_.Step(Time::fixedDeltaTime);
        physics2d_.Step(Time::fixedDeltaTime);
    }
    world_.RunStarts();
    world_.RunUpdate();
    NavMeshAgent::StepAll();
    scheduler_.ResumeDueRoutines();
    scheduler_.RunDueCalls();
    tweens_.Step();
    Animator::StepAll();
    world_.RunLateUpdate();
    if (render) render();
    world_.FlushDestroyed();
    // Walls and furniture that came or went this frame are walked round from the next.
    if (navMeshStale_ || physics_.staticRevision() != bakedRevision_) BakeNavMesh();
    scenes_.ApplyPendingLoad();
    prefs_.FlushIfDue(Time::realtimeSinceStartup());
}

}  // namespace eng
