#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

/// A node of the scene: a transform and the components on it.
class GameObject final : public Object {
public:
    /// Makes an object in the current scene, at its parent's origin.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// The oldest object of that name, active or not.
    static GameObject* Find(std::string_view name);
    /// The first object of that name below this one, active or not.
    GameObject* FindChild(std::string_view childName) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// True from a Destroy of this object or one above it until the end of that frame.
    bool isPendingDestroy() const { return doomed_ || (parent() && parent()->isPendingDestroy()); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        // Only components that override a per-frame callback are visited for it.
        using Inherited = void (Component::*)();
        Attach(std::move(owned), {.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
                                  .update = !std::is_same_v<decltype(&T::Update), Inherited>,
                                  .lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Inherited>});
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// On this object or below it, depth first, inactive ones included.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : transform_.children())
            if (T* match = child->gameObject().GetComponentInChildren<T>()) return match;
        return nullptr;
    }
    /// On this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return parent() ? parent()->GetComponentInParent<T>() : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    std::string name;
    std::string tag;
    int layer = 0;
    /// Never moves: its solid colliders shape the navigation mesh.
    bool isStatic = false;

private:
    friend class Transform;
    friend class World;

    struct Callbacks {
        bool fixedUpdate, update, lateUpdate;
    };

    explicit GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}
    void Attach(std::unique_ptr<Component> component, Callbacks callbacks);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    bool dead_ = false;
    bool persistent_ = false;
};

/// Destroys the object and everything below it at the end of the frame in which `delay` game seconds are over.
void Destroy(GameObject* object, float delay = 0);
/// Keeps a root object through scene changes.
void DontDestroyOnLoad(GameObject& object);

}  // namespace eng
