/*
 * Checks the camera's projection by sending world points to pixels and pixels back to rays. The
 * screen size is changed between checks, so the matrices must follow it each time.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Application.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

struct Framing : EngineTest {
    /// Where a point lands on the screen, in pixels.
    static Vec2 OnScreen(const Camera& view, Vec3 point) {
        // Dividing by w gives -1 to 1 across the screen, which is then moved to 0 to 1 and scaled:
        // 0 lands on pixel 640 of 1280.
        const glm::vec4 clip = view.ProjectionMatrix() * view.ViewMatrix() * glm::vec4(point, 1);
        return (Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(Application::screenSize());
    }

    Camera& view = GameObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(Framing, AViewFramedForAWideScreenKeepsItsSidesOnASquarerOne) {
    view.fieldOfView = 50;
    view.minAspect = 16.f / 9;
    // The right edge of the wide frame, ten units ahead.
    const float halfWidth = std::tan(glm::radians(25.f)) * 16 / 9;
    const Vec3 edge{halfWidth * 10, 0, 10};
    const struct {
        glm::ivec2 screen;
        float edgeX;
    } screens[] = {{{1280, 720}, 1280}, {{1920, 1080}, 1920}, {{800, 600}, 800}, {{600, 800}, 600}};
    for (const auto& [screen, edgeX] : screens) {
        Application::SetScreenSize(screen);
        EXPECT_NEAR(OnScreen(view, edge).x, edgeX, 1) << screen.x << "x" << screen.y;
    }
    // A wider screen than the frame shows more at the sides, as any view does.
    Application::SetScreenSize({2560, 1080});
    // The aspect is 2.37 against 1.78, so the edge lands at about 1280 + 1280 * 0.75 = 2240.
    EXPECT_LT(OnScreen(view, edge).x, 2500);
}

TEST_F(Framing, ARayThroughAPixelComesBackToIt) {
    view.minAspect = 16.f / 9;
    view.transform().SetPosition({1, 2, 3});
    // Moved and turned, so that a mistake in the view matrix cannot cancel out.
    view.transform().SetLocalEulerAngles({10, 30, 0});
    for (const bool orthographic : {false, true}) {
        view.orthographic = orthographic;
        for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(800, 600)}) {
            Application::SetScreenSize(screen);
            const Vec2 pixel{700, 100};
            const Ray ray = view.ScreenPointToRay(pixel);
            // Any distance along the ray must fall on the same pixel; 7 is just one of them.
            EXPECT_THAT(OnScreen(view, ray.origin + ray.direction * 7.f), IsNear(pixel, 0.5f))
                << (orthographic ? "orthographic " : "perspective ") << screen.x << "x" << screen.y;
        }
    }
}

}  // namespace
