/*
 * Moves and ages world-space particles in Update and draws each as a quad facing the view in
 * Geometry. Play emits a burst and lets Update go on emitting at the set rate, while Stop ends
 * only the emission. OnDisable also drops the living particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

TexturePtr SoftDot() {
    // Painted once and shared by all systems. Alpha is full within 0.15 of the centre and zero
    // from 0.5 outwards.
    static const TexturePtr dot = Texture::Paint(
        32, [](Vec2 uv) { return Color(1, 1, 1, glm::smoothstep(0.f, 0.35f, 0.5f - glm::distance(uv, Vec2(0.5f)))); });
    return dot;
}

Vec3 Jitter() {
    return {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
}

}  // namespace

ParticleSystem::ParticleSystem(Settings initial)
    : Renderer(MakeMaterial({.texture = SoftDot(), .unlit = true, .transparent = true})), settings(initial) {}

void ParticleSystem::Play() {
    emitting_ = true;
    Emit(settings.burst);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not owed.
    for (; count > 0 && particleCount() < settings.maxParticles; --count) {
        const Vec3 direction = Normalized(transform().forward() + Jitter() * settings.spread);
        particles_.push_back({transform().position() + Jitter() * settings.radius, direction * settings.speed, 0});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity.y -= settings.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Removal comes before emission, so the dead make room for new particles under maxParticles.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= settings.lifetime; });
    if (!emitting_) return;
    // At a rate of 30 and 60 frames a second, each frame owes 0.5, so one is born every second
    // frame.
    owed_ += settings.rate * dt;
    Emit(static_cast<int>(owed_));
    owed_ = glm::fract(owed_);
}

MeshPtr ParticleSystem::Geometry(const View& view) {
    mesh_->Clear();
    for (const Particle& particle : particles_) {
        const float t = particle.age / settings.lifetime;
        const float half = Lerp(settings.startSize, settings.endSize, t) / 2;
        const Vec3 p = particle.position, right = view.right * half, up = view.up * half;
        // The fade starts slowly: halfway through its life a dot still has 0.75 of its opacity.
        mesh_->AddQuad(p - right - up, p - right + up, p + right + up, p + right - up,
                       settings.color * Color(1, 1, 1, 1 - t * t));
    }
    return mesh_;
}

}  // namespace eng
