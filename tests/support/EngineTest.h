#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"

/// A running engine without a window, stepped sixty frames to the second, and a finger to work its widgets with.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void Step(int frames = 1);
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / clock.step))); }
    /// Steps until the condition holds and returns the seconds that took; throws when `limit` runs out first.
    float WaitFor(const std::function<bool()>& condition, float limit = 30);

    /// The object of that name; throws when there is none.
    static eng::GameObject& Named(std::string_view name);
    template <class T>
    static T& The(std::string_view name) {
        return *eng::Ref<T>(Named(name).GetComponent<T>());
    }
    /// Whether a player would see that widget.
    static bool Visible(std::string_view widget);
    static eng::Vec2 CenterOf(std::string_view widget);
    /// Whether the object is the ancestor or lies below it.
    static bool IsWithin(const eng::GameObject& object, const eng::GameObject& ancestor);

    // Each of these feeds the input queue as the window does, then steps one frame.
    void Press(eng::Vec2 point, int finger = 0);
    /// Throws when the widget is not on the screen.
    void Press(std::string_view widget, int finger = 0);
    void DragBy(eng::Vec2 pixels, int finger = 0);
    void Release(int finger = 0, eng::TouchPhase how = eng::TouchPhase::Ended);
    void SetKey(eng::Key key, bool down);

    void Tap(std::string_view widget) { Hold(widget, 0); }
    void Hold(std::string_view widget, float seconds);

    eng::FixedClock clock{1.0 / 60};
    std::optional<eng::Engine> engine{std::in_place, clock};

private:
    std::map<int, eng::Vec2> fingers_;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << glm::distance(arg, expected) << " away";
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << v[i];
    *out << ')';
}
}  // namespace glm
