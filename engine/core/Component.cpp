/*
 * Turns changes of a component's enabled flag and its object's active state into lifecycle
 * callbacks, and hands routines and delayed calls to the scheduler. SyncLifecycle compares the
 * state last reported with the present one, so calling it again without a change fires nothing.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncLifecycle();
}

void Component::SyncLifecycle() {
    if (underConstruction_) return;
    // Awake depends on the object alone, so a disabled component gets it too. The flag is set
    // first so that a nested call cannot run Awake twice.
    if (!awake_ && gameObject_->activeInHierarchy()) {
        awake_ = true;
        Awake();
    }
    // Read after Awake, which may have changed either state.
    const bool live = enabled_ && gameObject_->activeInHierarchy();
    if (live == live_) return;
    // Stored before the callbacks, so isActiveAndEnabled already gives the new answer inside them.
    live_ = live;
    if (!live) return OnDisable();
    if (!started_) World::Get().QueueStart(*this);
    OnEnable();
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) return {};
    return Scheduler::Get().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    Scheduler::Stop(coroutine);
}

void Component::Invoke(std::string_view method, float delay) {
    // From the back, so a subclass's registration hides its base's.
    for (auto it = invokables_.rbegin(); it != invokables_.rend(); ++it)
        if (it->name == method) return Scheduler::Get().Schedule(*this, *it, delay);
    throw std::logic_error(gameObject_->name + " has no invokable method " + std::string(method));
}

void Component::CancelInvoke(std::string_view method) {
    Scheduler::Get().Cancel(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
    return Scheduler::Get().IsScheduled(*this, method);
}

}  // namespace eng
