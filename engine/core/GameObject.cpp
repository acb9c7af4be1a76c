/*
 * Creates, finds and switches the nodes of the scene, while the World owns them. A node is active
 * in the hierarchy when it, its parent and everything above are active; that result is stored on
 * each node and pushed down the tree on a change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = World::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // The World takes ownership first; parenting then works on an object it already holds.
    if (parent) object.transform_.SetParent(&parent->transform_, false);
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : World::Get().objects())
        if (object->name == name) return object.get();
    return nullptr;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const Transform* child : transform_.children()) {
        if (child->gameObject().name == childName) return &child->gameObject();
        // Searches a child's whole subtree before its next sibling, so a deeper match under the
        // first child beats a direct second child.
        if (GameObject* below = child->gameObject().FindChild(childName)) return below;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component, Callbacks callbacks) {
    // Set before registering, since the component's own methods reach its object through this
    // pointer.
    component->gameObject_ = this;
    World::Get().Register(*components_.emplace_back(std::move(component)), callbacks);
}

void GameObject::RefreshActive() {
    // All flags first, callbacks after: a callback sees the finished tree and may change it.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->SyncLifecycle();
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dead_ && (!parent() || parent()->activeInHierarchy_);
    // An unchanged node ends the descent, as nothing below it can change either. Switching a node
    // under an inactive parent therefore fires no callbacks.
    if (active == activeInHierarchy_) return;
    // Must be stored before the children are visited, because they read their parent's flag.
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllCoroutines();
        affected.push_back(component.get());
    }
    for (Transform* child : transform_.children()) child->gameObject().PropagateActive(affected);
}

void Destroy(GameObject* object, float delay) {
    if (object) World::Get().ScheduleDestroy(*object, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    World::Get().KeepAcrossScenes(object);
}

}  // namespace eng
