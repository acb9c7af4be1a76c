/*
 * Works an engine by hand: a touch or key goes into the input queue, and the frame stepped right
 * after lets the game react before the test goes on. fingers_ remembers where each finger last
 * was, so DragBy and Release need an earlier Press with the same finger. Widgets are found by name
 * and pressed at the centre of their screen rectangle.
 */
#include "tests/support/EngineTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

using namespace eng;

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

float EngineTest::WaitFor(const std::function<bool()>& condition, float limit) {
    double waited = 0;
    // The condition is tested before the first step, so one that already holds returns 0. Time is
    // counted in clock steps, not real seconds.
    for (; !condition(); waited += clock.step) {
        if (waited > limit) throw std::runtime_error(fmt::format("still waiting after {} s", limit));
        Step();
    }
    return static_cast<float>(waited);
}

GameObject& EngineTest::Named(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    if (!object) throw std::runtime_error(fmt::format("there is no object named {}", name));
    return *object;
}

bool EngineTest::Visible(std::string_view widget) {
    const GameObject* object = &Named(widget);
    return std::ranges::any_of(Canvas::VisibleGraphics(), [&](const Canvas::Item& item) {
        return &item.graphic->gameObject() == object && item.alpha > 0;
    });
}

Vec2 EngineTest::CenterOf(std::string_view widget) {
    return The<RectTransform>(widget).screenRect().center();
}

bool EngineTest::IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

void EngineTest::Press(Vec2 point, int finger) {
    // The assignment also stores the point, from which a later DragBy adds up its offsets.
    Input::PushTouch(finger, TouchPhase::Began, fingers_[finger] = point);
    Step();
}

void EngineTest::Press(std::string_view widget, int finger) {
    if (!Visible(widget)) throw std::runtime_error(fmt::format("{} is not on the screen", widget));
    Press(CenterOf(widget), finger);
}

void EngineTest::DragBy(Vec2 pixels, int finger) {
    Input::PushTouch(finger, TouchPhase::Moved, fingers_[finger] += pixels);
    Step();
}

void EngineTest::Release(int finger, TouchPhase how) {
    Input::PushTouch(finger, how, fingers_[finger]);
    Step();
}

void EngineTest::SetKey(Key key, bool down) {
    Input::PushKey(key, down);
    Step();
}

void EngineTest::Hold(std::string_view widget, float seconds) {
    Press(widget);
    // With 0 seconds this steps no frame, yet Press has run one already, so a tap is down for one
    // frame and up in the next.
    Wait(seconds);
    Release();
}
