#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"

namespace eng {

/// Owns every object and walks their components through the frame.
class World : public Service<World> {
public:
    /// Runs `build` and only then wakes the components it added, so Awake finds them wired up.
    void Construct(const std::function<void()>& build);

    void RunStarts();
    void RunFixedUpdate() { Run(fixedUpdaters_, &Component::FixedUpdate); }
    void RunUpdate() { Run(updaters_, &Component::Update); }
    void RunLateUpdate() { Run(lateUpdaters_, &Component::LateUpdate); }
    void FlushDestroyed();
    /// Destroys the scene's objects at once, and those kept across scenes too if asked.
    void Clear(bool includePersistent);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    void ScheduleDestroy(GameObject& object, float delay);
    void KeepAcrossScenes(GameObject& object) { object.persistent_ = true; }

private:
    friend class Component;
    friend class GameObject;

    struct Doomed {
        Ref<GameObject> object;
        double due;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object) { return *objects_.emplace_back(std::move(object)); }
    void Register(Component& component, GameObject::Callbacks callbacks);
    void QueueStart(Component& component) { pendingStarts_.emplace_back(&component); }
    static void Run(const std::vector<Component*>& components, void (Component::*callback)());
    /// Destroys every object that `goes`, with all below it. No callback can save one of them or wake it again.
    void DestroyNow(const std::function<bool(const GameObject&)>& goes);
    /// Returns the components of the objects that were not dead yet.
    std::vector<Component*> MarkDead(const std::function<bool(const GameObject&)>& goes);
    static void MarkDead(GameObject& object, std::vector<Component*>& components);
    void FreeDead();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Component*> underConstruction_;
    std::vector<Doomed> doomed_;
    int constructionDepth_ = 0;
};

}  // namespace eng
