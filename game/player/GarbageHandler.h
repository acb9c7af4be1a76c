#pragma once

#include "game/Common.h"
#include "game/core/Stored.h"

namespace game {

/// The hospital's mess and the hygiene meter.
class GarbageHandler final : public Component {
public:
    static inline Ref<GarbageHandler> Instance;
    static inline Stored<float> garbageValue{"Garbage", 0, {0, 1}};

    /// A garbage bag, a dirt patch, a smell. A full meter refuses them.
    void PlaceRandom() { PlaceOnFloor(garbagePrefabs, garbages); }
    void PlaceRandomDirt() { PlaceOnFloor(dirtPrefabs, dirts); }
    void PlaceSmell();
    void AddGarbage(float value);
    /// Lowers the meter by one piece and rewards the player, with a sparkle at `position` if given.
    void RemoveGarbage(const Transform* position);

    void Awake() override { Instance = this; }

    /// Template names.
    std::vector<std::string> garbagePrefabs, dirtPrefabs, smellPrefabs;
    /// Floor areas, each given by its renderer's bounds.
    std::vector<Ref<GameObject>> areas;
    /// Joins the areas with the expansion licence.
    Ref<GameObject> ExpansionArea;
    std::string TaskParticle;
    std::vector<Ref<GameObject>> garbages, dirts, smells;

private:
    void PlaceOnFloor(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list);
    void Place(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list, Vec3 position);
};

}  // namespace game
