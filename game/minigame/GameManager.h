#pragma once

#include "game/Common.h"
#include "game/minigame/LineDrawer.h"

namespace game {

struct MeteorSpawnPoint {
    Ref<Transform> spawnPoint;
    /// Meteors made there in each wave.
    int meteorCount = 1;
};

struct LevelData {
    std::vector<std::string> meteorPrefabs;
};

/// The meteor game: sends the waves, and fires a missile when the player pulls back from the earth and lets go.
class GameManager final : public Component {
public:
    void Update() override;

    Ref<Transform> earth;
    std::string missilePrefab;
    Ref<LineDrawer> lineDrawer;
    float maxDragDistance = 2;
    float maxMissileSpeed = 15;
    std::vector<MeteorSpawnPoint> spawnConfigs;
    float spawnDelay = 3;
    float meteorSpeed = 2;
    std::vector<LevelData> levelDatas;
    int currentLevelIndex = 0;
    bool isDragging = false;
    float meteorTimer = 0;

private:
    void HandleTouch();
    void LaunchMissile(Vec2 direction, float speed) const;
    void HandleWaves();
};

}  // namespace game
