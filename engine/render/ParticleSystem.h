#pragma once

#include "engine/render/Renderer.h"

namespace eng {

/// Soft dots that fly out along the object's z and fade. They live in world space.
class ParticleSystem final : public Renderer {
public:
    struct Settings {
        Color color = kWhite;
        /// Particles a second while playing.
        float rate = 0;
        /// Particles thrown at once by Play.
        int burst = 0;
        int maxParticles = 100;
        float lifetime = 1;
        float speed = 1;
        /// 0 is a straight jet; large values throw all around.
        float spread = 0.3f;
        /// How far from the object a particle can be born.
        float radius = 0;
        float startSize = 0.1f;
        float endSize = 0.1f;
        float gravity = 0;
        bool playOnAwake = true;
    };

    explicit ParticleSystem(Settings initial);

    void Play();
    /// Emits no more; the living particles play out.
    void Stop() { emitting_ = false; }
    bool isPlaying() const { return (emitting_ && settings.rate > 0) || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    MeshPtr Geometry(const View& view) override;
    Mat4 ModelMatrix() const override { return Mat4(1); }

    Settings settings;

private:
    struct Particle {
        Vec3 position, velocity;
        float age;
    };

    void Emit(int count);

    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace eng
