/*
 * Takes components from construction through their frame callbacks to destruction. Construct
 * collects what a build adds and wakes it together; RunStarts then calls Start, which a component
 * needs before Run will update it. Destruction first marks objects dead, then runs the last
 * callbacks, and frees memory at the very end, so pointers between dying objects hold until then.
 */
#include "engine/core/World.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace eng {

void World::Construct(const std::function<void()>& build) {
    ++constructionDepth_;
    try {
        build();
    } catch (...) {
        // A failed outermost build drops its list without waking anything; after a nested failure
        // the list stays with the outer build.
        if (--constructionDepth_ == 0) underConstruction_.clear();
        throw;
    }
    if (--constructionDepth_ > 0) return;
    // Emptied before waking, since a callback may start a build of its own.
    const std::vector<Component*> built = std::exchange(underConstruction_, {});
    // All flags go down before the first SyncLifecycle, so no callback meets a component of this
    // build still marked as under construction.
    for (Component* component : built) component->underConstruction_ = false;
    for (Component* component : built) component->SyncLifecycle();
}

void World::Register(Component& component, GameObject::Callbacks callbacks) {
    if (callbacks.fixedUpdate) fixedUpdaters_.push_back(&component);
    if (callbacks.update) updaters_.push_back(&component);
    if (callbacks.lateUpdate) lateUpdaters_.push_back(&component);
    component.underConstruction_ = constructionDepth_ > 0;
    if (component.underConstruction_) underConstruction_.push_back(&component);
    component.SyncLifecycle();
}

void World::RunStarts() {
    // The queue is swapped out, so whatever a Start queues waits for the next call.
    for (const Ref<Component>& component : std::exchange(pendingStarts_, {})) {
        // A component that is not live leaves the queue unstarted and must be queued again to get
        // its Start.
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        component->Start();
    }
}

void World::Run(const std::vector<Component*>& components, void (Component::*callback)()) {
    // By index: a callback may add components. None is removed before the end of the frame.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component->live_ && component->started_) (component->*callback)();
    }
}

void World::ScheduleDestroy(GameObject& object, float delay) {
    // The mark is immediate, but the object stays in the world until FlushDestroyed.
    if (delay <= 0) object.doomed_ = true;
    doomed_.push_back({&object, Time::time() + delay});
}

void World::FlushDestroyed() {
    // Entries whose object has already gone are dropped too. The list is settled before
    // DestroyNow, whose callbacks may add to it.
    const size_t due = std::erase_if(doomed_, [](const Doomed& entry) {
        if (entry.object && Time::time() + Time::epsilon < entry.due) return false;
        if (entry.object) entry.object->doomed_ = true;
        return true;
    });
    if (due > 0) DestroyNow([](const GameObject& object) { return object.doomed_; });
}

void World::Clear(bool includePersistent) {
    // Only roots are tested, as children go with their root; persistent_ on a child has no effect
    // here.
    DestroyNow(
        [=](const GameObject& object) { return !object.parent() && (includePersistent || !object.persistent_); });
}

void World::DestroyNow(const std::function<bool(const GameObject&)>& goes) {
    // A callback that throws must not leave the others owed: the facilities would keep pointers to freed components.
    std::exception_ptr error;
    const auto call = [&error](Component& component, void (Component::*callback)()) {
        try {
            (component.*callback)();
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    };
    // Nothing is freed until the last callbacks, which may reach their neighbours and make more objects, are over.
    for (std::vector<Component*> dying; !(dying = MarkDead(goes)).empty();) {
        for (Component* component : dying) call(*component, &Component::SyncLifecycle);
        // Locals of the stopped routines are destroyed while the components they may refer to
        // still exist.
        Scheduler::Get().ReleaseEnded();
        for (Component* component : dying)
            if (component->awake_) call(*component, &Component::OnDestroy);
    }
    FreeDead();
    if (error) std::rethrow_exception(error);
}

std::vector<Component*> World::MarkDead(const std::function<bool(const GameObject&)>& goes) {
    std::vector<Component*> components;
    // The parent test catches objects that a callback made under a dead one; the next round of
    // DestroyNow takes them.
    for (const auto& object : objects_)
        if (goes(*object) || (object->parent() && object->parent()->dead_)) MarkDead(*object, components);
    return components;
}

void World::MarkDead(GameObject& object, std::vector<Component*>& components) {
    // An object is reported once, so the rounds in DestroyNow end when callbacks add nothing more
    // that has to go.
    if (std::exchange(object.dead_, true)) return;
    object.activeInHierarchy_ = false;
    for (const auto& component : object.components_) {
        component->StopAllCoroutines();
        components.push_back(component.get());
    }
    for (Transform* child : object.transform_.children()) MarkDead(child->gameObject(), components);
}

void World::FreeDead() {
    // Only the top of a dead branch hangs on a survivor, which would otherwise keep a pointer to a
    // freed child.
    for (const auto& object : objects_)
        if (object->dead_ && object->parent() && !object->parent()->dead_) object->transform_.Unlink();
    // The update lists are cleaned first, because the test reads each component's object, which
    // the last line frees.
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*list, [](const Component* component) { return component->gameObject_->dead_; });
    std::erase_if(objects_, [](const auto& object) { return object->dead_; });
}

}  // namespace eng
