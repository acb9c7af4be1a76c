#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"

namespace eng {

/// The progress of a LoadSceneAsync.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

/// Knows how to build each scene and template, and changes scenes between frames.
class SceneManager : public Service<SceneManager> {
public:
    /// Scenes take their build index from the order they are registered in.
    static void RegisterScene(std::string name, std::function<void()> build);
    /// `build` fills the new, empty root object it is given.
    static void RegisterTemplate(std::string name, std::function<void(GameObject&)> build);

    /// Changes scene at the end of this frame. Throws for a scene that does not exist.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    /// Like LoadScene, but lets one more frame be drawn first, for a loading screen.
    static std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);
    static const std::string& activeScene() { return Get().activeScene_; }

    /// Carries out a requested change.
    void ApplyPendingLoad();

    /// Raised when a scene is built and awake, before any Start.
    Event<> sceneLoaded;

private:
    friend GameObject& Instantiate(std::string_view, Vec3, const Quat&, GameObject*);

    struct Scene {
        std::string name;
        std::function<void()> build;
    };
    struct Request {
        size_t index;
        std::shared_ptr<AsyncOperation> operation;
    };

    size_t IndexOf(std::string_view name) const;

    std::vector<Scene> scenes_;
    std::map<std::string, std::function<void(GameObject&)>, std::less<>> templates_;
    std::optional<Request> request_;
    std::string activeScene_;
};

/// Makes an object from a registered template at a world pose.
GameObject& Instantiate(std::string_view templateName, Vec3 position = {}, const Quat& rotation = {},
                        GameObject* parent = nullptr);

}  // namespace eng
