#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Collider;
class GameObject;
class Transform;

/// A piece of behaviour or data on a GameObject.
class Component : public Object {
public:
    /// A method that Invoke can call by name.
    struct Invokable {
        std::string_view name;
        void (Component::*function)();
    };

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: true between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return live_; }

    /// Runs the routine up to its first wait. It ends when this component's object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines() { ++routineEpoch_; }

    /// Calls a registered method after `delay` game seconds, unless this component is destroyed first.
    void Invoke(std::string_view method, float delay);
    /// Cancels the pending calls of one method, or of all.
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method) const;

    /// Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, in the frame after the component was first enabled, before its first Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// After the object's animator has posed it and before the goals are solved.
    virtual void OnAnimatorIK() {}
    /// See Transform::Watch.
    virtual void OnTransformChanged() {}

protected:
    /// Call from the constructor. A virtual method resolves to its override; `name` must be a literal.
    template <class T>
    void RegisterInvokable(std::string_view name, void (T::*method)()) {
        invokables_.push_back({name, static_cast<void (Component::*)()>(method)});
    }

private:
    friend class GameObject;
    friend class Scheduler;
    friend class World;
    friend struct RunningRoutine;

    /// Fires whichever of Awake, OnEnable and OnDisable is owed.
    void SyncLifecycle();

    GameObject* gameObject_ = nullptr;
    uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool underConstruction_ = false;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    std::vector<Invokable> invokables_;
};

/// A component whose kind keeps a list of its enabled members, for the facility that drives them.
template <class T, class Base = Component>
class Listed : public Base {
public:
    static const std::vector<T*>& All() { return all_; }

    void OnEnable() override { all_.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(all_, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> all_;
};

}  // namespace eng
