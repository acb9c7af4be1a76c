/*
 * Keeps the scene and template builders and changes scenes in two stages. A load call only checks
 * the scene and stores a request; ApplyPendingLoad later clears the world, builds the scene and
 * announces it. Instantiate runs a template's builder through the same World::Construct, which
 * holds back waking until the build is over.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

void SceneManager::RegisterScene(std::string name, std::function<void()> build) {
    Get().scenes_.push_back({std::move(name), std::move(build)});
}

void SceneManager::RegisterTemplate(std::string name, std::function<void(GameObject&)> build) {
    Get().templates_[std::move(name)] = std::move(build);
}

size_t SceneManager::IndexOf(std::string_view name) const {
    std::string known;
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return i;
        known += (i ? ", " : "") + scenes_[i].name;
    }
    throw std::invalid_argument("there is no scene \"" + std::string(name) + "\" (scenes: " + known + ")");
}

void SceneManager::LoadScene(std::string_view name) {
    // IndexOf throws before the assignment, so an unknown name leaves an earlier request in place,
    // while a known one replaces it.
    Get().request_ = {Get().IndexOf(name), nullptr};
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(Get().scenes_))
        throw std::invalid_argument("there is no scene at build index " + std::to_string(buildIndex));
    Get().request_ = {static_cast<size_t>(buildIndex), nullptr};
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    Get().request_ = {Get().IndexOf(name), std::make_shared<AsyncOperation>()};
    return Get().request_->operation;
}

void SceneManager::ApplyPendingLoad() {
    if (!request_) return;
    // An asynchronous request takes two calls: the first moves progress from 0 to 0.5 and returns,
    // the second loads.
    if (request_->operation && request_->operation->progress == 0) {
        request_->operation->progress = 0.5f;
        return;
    }
    // Taking the request out first lets the build or a sceneLoaded handler ask for another scene,
    // which then waits for the next call.
    const Request request = *std::exchange(request_, std::nullopt);
    World::Get().Clear(false);
    activeScene_ = scenes_[request.index].name;
    World::Get().Construct(scenes_[request.index].build);
    sceneLoaded.Invoke();
    Log::Info("Loaded scene {}", activeScene_);
    if (request.operation) *request.operation = {1, true};
}

GameObject& Instantiate(std::string_view templateName, Vec3 position, const Quat& rotation, GameObject* parent) {
    const auto& templates = SceneManager::Get().templates_;
    const auto found = templates.find(templateName);
    if (found == templates.end())
        throw std::invalid_argument("there is no template \"" + std::string(templateName) + '"');

    GameObject& object = GameObject::Create(found->first, parent);
    // The pose is set inside the build, so Awake already sees it.
    World::Get().Construct([&] {
        found->second(object);
        object.transform().SetPosition(position);
        object.transform().SetRotation(rotation);
    });
    return object;
}

}  // namespace eng
