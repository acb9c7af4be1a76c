#include <fstream>
#include <future>

#include "game/core/ProductName.h"
#include "tests/support/HospitalTest.h"
#include "tests/support/Process.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// Clicks through the real executable with the real pointer. The engine in this process only says where things are.
struct MenuRoad : HospitalTest {
    /// The scenes that the game says it has loaded.
    std::vector<std::string> Scenes() const {
        constexpr std::string_view kLoaded = "info: Loaded scene ";
        std::vector<std::string> scenes;
        std::ifstream file(log);
        for (std::string line; std::getline(file, line);)
            if (line.starts_with(kLoaded)) scenes.push_back(line.substr(kLoaded.size()));
        return scenes;
    }

    /// Clicks the points, and again every second, until the game has loaded that many scenes or has ended.
    void ClickUntil(size_t scenes, const std::vector<Vec2>& points) {
        std::string clicks = fmt::format("xdotool search --name '{}'", kProductName);
        for (const Vec2& point : points)
            clicks += fmt::format(" mousemove --window %1 {:.0f} {:.0f} mousedown 1 mouseup 1", point.x, 720 - point.y);
        for (int poll = 0; Scenes().size() < scenes && run.wait_for(20ms) == std::future_status::timeout; ++poll)
            if (poll % 50 == 0 && !points.empty()) std::ignore = std::system(clicks.c_str());
    }

    const TempDir data;
    const std::filesystem::path log = data.path / "log";
    std::future<ProcessResult> run;
};

TEST_F(MenuRoad, LeadsFromTheSplashThroughTheHospitalTwiceAndOut) {
    Open();
    const std::vector<Vec2> backToMenu{CenterOf("pauseButton"), CenterOf("MainMenuButton")};
    engine->LoadScene("MainMenu");
    const Vec2 play = CenterOf("PlayBtn"), exit = CenterOf("ExitBtn");

    // Long frames take it through the splash in a moment.
    const std::string arguments = fmt::format("--skip-tutorial --verbose --fixed-dt 0.3 >'{}'", log.string());
    run = std::async(std::launch::async, [=, this] { return RunGame(data, arguments, "timeout 300"); });
    ClickUntil(2, {});
    ClickUntil(3, {play});
    ClickUntil(4, backToMenu);
    ClickUntil(5, {play});
    ClickUntil(6, backToMenu);
    ClickUntil(7, {exit});
    EXPECT_EQ(run.get().exitCode, 0);
    EXPECT_THAT(Scenes(), testing::ElementsAre("Splash", "MainMenu", "Brevanor", "MainMenu", "Brevanor", "MainMenu"));
}

}  // namespace
}  // namespace game
