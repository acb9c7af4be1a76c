/*
 * Each frame handles the first touch and then the wave timer. A touch that begins near the earth
 * starts a drag, its moves redraw the aiming line, and its release fires a missile; isDragging
 * carries the gesture across frames. Waves send meteors from the spawn points towards the earth.
 */
#include "game/minigame/GameManager.h"

#include "engine/core/SceneManager.h"
#include "engine/physics2d/Body2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr float kGripRadius = 0.5f;
constexpr float kMissileSeconds = 5;

}  // namespace

void GameManager::Update() {
    HandleTouch();
    HandleWaves();
}

void GameManager::HandleTouch() {
    if (Input::touches().empty()) return;
    const Touch& touch = Input::touches().front();
    const Vec2 center = earth->position();
    const Vec2 pull = Vec2(Camera::Main()->ScreenPointToRay(touch.position).origin) - center;
    const float length = std::min(glm::length(pull), maxDragDistance);

    // The grip is tested on the unclamped pull, and only when the touch begins, so the finger may
    // then move any distance away.
    if (touch.phase == TouchPhase::Began && glm::length(pull) < kGripRadius) isDragging = true;
    if (!isDragging) return;
    if (touch.phase == TouchPhase::Moved) lineDrawer->UpdateLine(center, center + Normalized(pull) * length);
    if (touch.phase != TouchPhase::Ended) return;
    // The missile flies against the pull. With the default limits, a pull of 1 gives 1 / 2 * 15 =
    // 7.5, and pulls beyond 2 stay at 15.
    LaunchMissile(Normalized(-pull), length / maxDragDistance * maxMissileSpeed);
    isDragging = false;
    lineDrawer->DisableLine();
}

void GameManager::LaunchMissile(Vec2 direction, float speed) const {
    // A direction straight up has an angle of 90 degrees and so gives no roll.
    const float roll = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    GameObject& missile = Instantiate(missilePrefab, earth->position(), Euler(0, 0, roll));
    missile.GetComponent<Body2D>()->velocity = direction * speed;
    Destroy(&missile, kMissileSeconds);
}

void GameManager::HandleWaves() {
    meteorTimer += Time::deltaTime();
    // These exits leave the timer running, so an overdue wave starts on the first frame that has a
    // valid level with meteors.
    if (meteorTimer < spawnDelay || currentLevelIndex < 0 || currentLevelIndex >= std::ssize(levelDatas)) return;
    const std::vector<std::string>& meteors = levelDatas[currentLevelIndex].meteorPrefabs;
    if (meteors.empty()) return;
    for (const auto& [point, count] : spawnConfigs) {
        if (!point) continue;
        const Vec2 velocity = Normalized(earth->position() - point->position()) * meteorSpeed;
        for (int i = 0; i < count; ++i)
            Instantiate(Random::Pick(meteors), point->position()).GetComponent<Body2D>()->velocity = velocity;
    }
    meteorTimer = 0;
}

}  // namespace game
