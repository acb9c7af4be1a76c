#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "game/Game.h"
#include "game/core/GymManager.h"
#include "game/core/TimeManager.h"

using namespace game;

namespace {

void HospitalFrameWithTenPatients(benchmark::State& state) {
    FixedClock clock(1.0 / 60);
    Engine engine(clock);
    Install({.skipTutorial = true});
    engine.LoadScene("Brevanor");
    while (GymManager::instance->CustomersSpawned.size() < 10) engine.Step();
    for (auto _ : state) {
        TimeManager::SetTimeOfDay(12);  // closing time would send them home
        engine.Step();
    }
}
BENCHMARK(HospitalFrameWithTenPatients)->Unit(benchmark::kMicrosecond);

void HospitalSceneLoad(benchmark::State& state) {
    FixedClock clock(1.0 / 60);
    Engine engine(clock);
    Install({.skipTutorial = true});
    for (auto _ : state) engine.LoadScene("Brevanor");
}
BENCHMARK(HospitalSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
