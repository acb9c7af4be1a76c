/*
 * Measures what drawing costs in a real window: first a single textured quad, then whole frames of
 * the play scene under three sights. InWindow supplies the window and turns a missing display into
 * a skipped benchmark. For the whole frames, Visitor sets the scene up, hangs a GlRenderer on the
 * engine's render hook and times events, step and present together.
 */
#include <benchmark/benchmark.h>
#include <time.h>

#include "engine/gl/GlRenderer.h"
#include "engine/gl/Shaders.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshBuilder.h"
#include "tests/support/ScriptedPlayer.h"

using namespace game;

namespace {

/// Runs `measure` in a window of 1280 by 720, or says that there is no display.
void InWindow(benchmark::State& state, const std::function<void(Window&)>& measure) {
    try {
        Window window("benchmark", {1280, 720});
        measure(window);
    } catch (const NoDisplayError&) {
        state.SkipWithError("needs a display: run under xvfb-run");
    }
}

/// The processor time of the calling thread.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The least a frame can cost: the screen covered once with a filtered texture.
void DrawnFloor(benchmark::State& state) {
    InWindow(state, [&](Window& window) {
        GlDevice device;
        GlProgram program(shaders::kUiVertex, shaders::kUiFragment);
        const TexturePtr texture = Texture::Paint(256, [](Vec2 uv) { return Color(uv, 1, 1); });
        const MeshPtr quad = MeshBuilder().Quad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, kWhite).Build();
        // With a screen size of 1, the quad's corners from 0 to 1 span the whole window.
        program.Use().Set("screenSize", Vec2(1));
        device.Bind(texture);
        for (auto _ : state) {
            device.Draw(quad);
            window.Present();
        }
    });
}
// Wall time decides how long to measure, while the CPU column adds up all threads of the process,
// so drawing done on other threads shows there.
BENCHMARK(DrawnFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

enum class Scenery { Hall, HallWithShadows, Tablet };

struct Visitor : ScriptedPlayer {
    void TestBody() override {}

    void Measure(benchmark::State& state, Window& window, Scenery sight) {
        // Written before Open, so that the setting is in place when the scene starts.
        Prefs::SetInt("Shadows", sight == Scenery::HallWithShadows);
        Open();
        WaitFor([] { return counter().CustomerQueue.size() == 10; }, 100);
        TimeManager::instance->IsDayCycleOn = false;
        Teleport({3.4f, 8.2f});
        LookAt({-0.6f, 2.4f, 3});
        if (sight == Scenery::Tablet) OpenTablet(TabletHandler::kMachines);

        GlRenderer renderer;
        engine->render = [&] { renderer.Render(); };
        const auto frame = [&] {
            window.PumpEvents();
            Step();
            window.Present();
        };
        frame();  // compiles the shaders
        // Read after the first frame, so that main_ms leaves out the one-off cost of the shaders.
        const double began = ThreadSeconds();
        for (auto _ : state) frame();
        // The thread that transforms and bins the triangles; the rasteriser's threads wait on it.
        state.counters["main_ms"] = benchmark::Counter((ThreadSeconds() - began) * 1e3 / state.iterations());
        // The hook refers to the local renderer, which ends with this method while the engine
        // lives on in the visitor.
        engine->render = nullptr;
    }
};

void DrawnFrame(benchmark::State& state, Scenery sight) {
    Visitor visitor;
    InWindow(state, [&](Window& window) { visitor.Measure(state, window, sight); });
}
// The argument serves as both name and value: DRAWN_FRAME(Hall) registers DrawnFrame/Hall and
// passes Scenery::Hall. The fixed 300 iterations give each sight the same stretch of play.
#define DRAWN_FRAME(sight)                               \
    BENCHMARK_CAPTURE(DrawnFrame, sight, Scenery::sight) \
        ->Unit(benchmark::kMillisecond)                  \
        ->UseRealTime()                                  \
        ->MeasureProcessCPUTime()                        \
        ->Iterations(300)
DRAWN_FRAME(Hall);
DRAWN_FRAME(HallWithShadows);
DRAWN_FRAME(Tablet);

}  // namespace
