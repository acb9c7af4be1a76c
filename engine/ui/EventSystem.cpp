/*
 * Finds the topmost widget under a point and routes each frame's wheel turns and touches. A touch
 * that begins on a widget fixes its receiver in presses_, and the later phases of that finger go
 * to this receiver wherever the finger moves. Drag may pass the press on to a surrounding scroll
 * view, and the release removes it.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

// Pixels a finger may wander on a button before the list around it starts to scroll.
constexpr float kScrollThreshold = 10;
// Canvas units that one notch of the wheel scrolls.
constexpr float kWheelStep = 60;

/// The widget itself or the nearest one above it that answers touches.
GameObject* ReceiverFor(const GameObject* widget) {
    const auto* handler = widget ? widget->GetComponentInParent<PointerHandler>() : nullptr;
    return handler ? &handler->gameObject() : nullptr;
}

void Send(const GameObject* receiver, void (PointerHandler::*callback)(const PointerEventData&),
          const PointerEventData& data) {
    if (!receiver) return;
    // Goes by index and reads the size on each pass, since a callback may add components.
    for (size_t i = 0; i < receiver->components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(receiver->components()[i].get());
        // The release reaches disabled handlers as well; otherwise a Button disabled while pressed
        // would keep its held_ state.
        if (handler && (handler->isActiveAndEnabled() || callback == &PointerHandler::OnPointerUp))
            (handler->*callback)(data);
    }
}

}  // namespace

GameObject* EventSystem::WidgetAt(Vec2 point) {
    const auto items = Canvas::VisibleGraphics();
    for (const Canvas::Item& item : items | std::views::reverse)
        if (item.graphic->raycastTarget && item.blocksRaycasts &&
            item.placement.rect.Intersect(item.clip).Contains(point))
            return &item.graphic->gameObject();
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    const auto touch = std::ranges::find(Input::touches(), fingerId, &Touch::fingerId);
    if (touch == Input::touches().end()) return false;
    // The press itself may have hidden the widget it landed on.
    return touch->phase == TouchPhase::Began ? Get().presses_.contains(fingerId) : WidgetAt(touch->position) != nullptr;
}

void EventSystem::Dispatch() {
    for (const WheelTurn& turn : Input::wheelTurns()) {
        const GameObject* widget = WidgetAt(turn.position);
        if (auto* list = widget ? widget->GetComponentInParent<ScrollView>() : nullptr)
            list->ScrollBy(-turn.notches * kWheelStep);
    }
    for (const Touch& touch : Input::touches()) {
        const PointerEventData data{touch.fingerId, touch.position, touch.deltaPosition};
        if (touch.phase == TouchPhase::Began) {
            const GameObject* widget = WidgetAt(touch.position);
            // A press on nothing clears the selection, which is how an InputField learns that its
            // edit is over.
            selected_ = ReceiverFor(widget);
            // Stored even when no handler answers: the receiver is then null and Send does
            // nothing, but IsPointerOverGameObject still reports the finger as on a widget.
            if (widget) presses_[touch.fingerId] = {selected_, touch.position};
            Send(selected_, &PointerHandler::OnPointerDown, data);
            continue;
        }
        const auto press = presses_.find(touch.fingerId);
        if (press == presses_.end()) continue;
        if (touch.deltaPosition != Vec2(0)) Drag(press->second, data);
        if (!touch.released()) continue;

        const GameObject* receiver = press->second.receiver;
        presses_.erase(press);
        // Decided before OnPointerUp is sent, because its handlers may hide or move the widget.
        // Only a touch that ends normally over its own receiver clicks; any other release sends
        // just the up event.
        const bool clicked = touch.phase == TouchPhase::Ended && ReceiverFor(WidgetAt(touch.position)) == receiver;
        Send(receiver, &PointerHandler::OnPointerUp, data);
        if (clicked) Send(receiver, &PointerHandler::OnPointerClick, data);
    }
}

void EventSystem::Drag(Press& press, const PointerEventData& data) {
    if (!press.receiver) return;
    const bool kept = press.receiver->GetComponent<PointerHandler>()->keepsDrag();
    const auto* list = press.receiver->GetComponentInParent<ScrollView>();
    // Measured from where the press began, not from the last step, so slow drags count too. From
    // (100, 100), a finger at (106, 108) is exactly 10 away and still belongs to the button.
    if (!kept && list && glm::distance(press.origin, data.position) > kScrollThreshold) {
        // The button gets its release now, as later events go to the list. No click follows when
        // the finger lifts over the button, since the receiver no longer matches.
        Send(press.receiver, &PointerHandler::OnPointerUp, data);
        press.receiver = &list->gameObject();
    }
    Send(press.receiver, &PointerHandler::OnDrag, data);
}

}  // namespace eng
