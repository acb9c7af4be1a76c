#include "engine/core/World.h"

#include "engine/core/Time.h"

namespace eng {

void World::Construct(const std::function<void()>& build) {
    ++constructionDepth_;
    try {
        build();
    } catch (...) {
        if (--constructionDepth_ == 0) underConstruction_.clear();
        throw;
    }
    if (--constructionDepth_ > 0) return;
    const std::vector<Component*> built = std::exchange(underConstruction_, {});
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
    for (const Ref<Component>& component : std::exchange(pendingStarts_, {})) {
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
    if (delay <= 0) object.doomed_ = true;
    doomed_.push_back({&object, Time::time() + delay});
}

void World::FlushDestroyed() {
    // An OnDestroy may doom further objects.
    while (true) {
        std::vector<GameObject*> due;
        std::erase_if(doomed_, [&](const Doomed& entry) {
            if (entry.object && Time::time() + Time::epsilon < entry.due) return false;
            if (entry.object) due.push_back(entry.object);
            return true;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void World::Clear(bool includePersistent) {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->parent() && (includePersistent || !object->persistent_)) roots.push_back(object.get());
    DestroyNow(roots);
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
    // Everything is disabled before anything is freed, so the last callbacks can still reach their neighbours.
    for (GameObject* root : roots) root->SetActive(false);
    std::vector<Component*> components;
    for (GameObject* root : roots) MarkDead(*root, components);
    for (Component* component : components)
        if (component->awake_) component->OnDestroy();

    for (GameObject* root : roots) root->transform_.Unlink();
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*list, [](const Component* component) { return component->gameObject_->dead_; });
    std::erase_if(objects_, [](const auto& object) { return object->dead_; });
}

void World::MarkDead(GameObject& object, std::vector<Component*>& components) {
    if (std::exchange(object.dead_, true)) return;
    for (const auto& component : object.components_) components.push_back(component.get());
    for (Transform* child : object.transform_.children()) MarkDead(child->gameObject(), components);
}

}  // namespace eng
