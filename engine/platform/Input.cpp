/*
 * Turns queued pushes into the state of one frame. BeginFrame ages the current touches, feeds
 * queued touch events to Apply until one has to wait, and then takes over all queued wheel turns,
 * keys and text. The getters answer from that state until the next call.
 */
#include "engine/platform/Input.h"

#include <utility>

namespace eng {

float Input::GetAxis(std::string_view axis) {
    const auto either = [](Key a, Key b) { return GetKey(a) || GetKey(b) ? 1.f : 0.f; };
    if (axis == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    if (axis == "Vertical") return either(Key::W, Key::Up) - either(Key::S, Key::Down);
    throw std::invalid_argument("there is no input axis " + std::string(axis));
}

void Input::BeginFrame() {
    // A released touch has been visible for one frame by now.
    std::erase_if(touches_, [](const Touch& touch) { return touch.released(); });
    for (Touch& touch : touches_) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    while (!touchQueue_.empty() && Apply(touchQueue_.front())) touchQueue_.pop_front();
    wheel_ = std::exchange(wheelQueue_, {});

    pressed_.reset();
    released_.reset();
    for (const auto& [key, down] : std::exchange(keyQueue_, {})) {
        const auto i = static_cast<size_t>(key);
        (down ? pressed_ : released_).set(i);
        // The last event wins: down and up in one frame set both edges but leave the key not held.
        held_[i] = down;
    }
    typed_ = std::exchange(textQueue_, {});
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) touches_.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->released()) return false;
    if (event.phase == TouchPhase::Began) {
        // Its end was lost somewhere: cancel the old touch first.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    touch->phase = event.phase;
    // Several moves in a frame add up: from 10 to 14 to 20 gives 10.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace eng
