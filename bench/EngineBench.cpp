/*
 * Times the engine without a window or renderer: a busy frame, the preference store and raycasts.
 * The frame and raycast benchmarks run an Engine on a FixedClock, so game time does not depend on
 * the machine's speed. The store benchmarks open Prefs alone, through a Store with a folder of its
 * own. The static calls to Prefs and Physics need the object that owns the facility to be alive,
 * so each benchmark builds it first.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

using namespace eng;

namespace {

struct Ticker : Component {
    void Update() override { total += Time::deltaTime(); }
    Routine EveryFrame() {
        for (;; ++resumes) co_await NextFrame();
    }

    float total = 0;
    int resumes = 0;
};

void FrameOf1000Components200Routines500Tweens(benchmark::State& state) {
    FixedClock clock(1.0 / 60);
    Engine engine(clock);
    for (int i = 0; i < 1000; ++i) {
        auto& ticker = GameObject::Create("ticker").AddComponent<Ticker>();
        // The loads overlap: tickers 0 to 199 have a routine, a tween and an Update, 200 to 499 a
        // tween and an Update, and the rest only an Update.
        if (i < 200) ticker.StartCoroutine(ticker.EveryFrame());
        if (i < 500) tween::Move(ticker.transform(), {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) engine.Step();
}
BENCHMARK(FrameOf1000Components200Routines500Tweens)->Unit(benchmark::kMicrosecond);

/// A store on disk with a hundred keys in it.
struct Store {
    Store() {
        std::filesystem::create_directories(dir);
        prefs.emplace(dir / "prefs.sqlite");
        for (int i = 0; i < 100; ++i) Prefs::SetInt(keys.emplace_back(fmt::format("Clinic_purchased_{}", i)), i);
    }
    ~Store() {
        // Closes the store before its folder is deleted.
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    // The process id keeps benchmarks that run side by side out of each other's store.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / fmt::format("brevanor-bench-{}", getpid());
    std::optional<Prefs> prefs;
    std::vector<std::string> keys;
};

void PrefsGet(benchmark::State& state) {
    const Store store;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt(store.keys[++i % 100]));
}
BENCHMARK(PrefsGet);

void PrefsSet(benchmark::State& state) {
    const Store store;
    for (int i = 0; auto _ : state) {
        ++i;
        Prefs::SetInt(store.keys[i % 100], i);
    }
}
BENCHMARK(PrefsSet);

void PrefsFlushOf100Keys(benchmark::State& state) {
    const Store store;
    int value = 0;
    for (auto _ : state) {
        // Counts down from -1, so each write differs from the stored 0 to 99 and from earlier
        // rounds, and each flush has a hundred changed keys to save.
        for (const std::string& key : store.keys) Prefs::SetInt(key, --value);
        Prefs::Flush();
    }
}
BENCHMARK(PrefsFlushOf100Keys)->Unit(benchmark::kMicrosecond)->UseRealTime();

void RaycastAgainst300Colliders(benchmark::State& state) {
    FixedClock clock(1.0 / 60);
    // The default options seed the random source with 0, so each run draws the same boxes and
    // rays.
    const Engine engine(clock);
    const auto anywhere = [] {
        return Vec3{Random::Range(-20.f, 20.f), Random::Range(0.f, 3.f), Random::Range(-20.f, 20.f)};
    };
    for (int i = 0; i < 300; ++i) GameObject::Create("box").AddComponent<Collider>(Shape::Box(Vec3(1), anywhere()));
    // Made ahead of the loop, so that the timing covers the raycasts and not the random numbers.
    std::vector<Ray> rays(256);
    for (Ray& ray : rays) {
        ray.origin = anywhere();
        ray.direction = glm::normalize(anywhere() - ray.origin);
    }
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(rays[++i % rays.size()], 20));
}
BENCHMARK(RaycastAgainst300Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
