/*
 * Moves round sensors through a Box2D world and tells both sides when two begin to overlap. Step
 * copies each owner's velocity in, advances the world, then raises the events for the pairs that
 * BeginContact gathered. Velocity therefore belongs to the Body2D, and position to Box2D.
 */
#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Body2D.h"

namespace eng {
namespace {

Body2D* OwnerOf(b2Fixture* fixture) {
    return reinterpret_cast<Body2D*>(fixture->GetUserData().pointer);
}

bool InPlay(const Body2D* body) {
    return body && body->isActiveAndEnabled() && !body->gameObject().isPendingDestroy();
}

}  // namespace

struct Physics2D::Impl final : b2ContactListener {
    // Box2D is locked while it reports, so the handlers run after the step.
    void BeginContact(b2Contact* contact) override {
        entered.emplace_back(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()));
    }

    b2World world{b2Vec2(0, 0)};
    std::unordered_map<const Body2D*, b2Body*> bodies;
    std::vector<std::pair<Ref<Body2D>, Ref<Body2D>>> entered;
    /// The game time that the steps have reached.
    double time = 0;
};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {
    impl_->world.SetContactListener(impl_.get());
    impl_->world.SetAllowSleeping(false);
}

Physics2D::~Physics2D() = default;

void Physics2D::Step(float dt) {
    // Counted even when there are no bodies, or PositionOf would carry one added later too far
    // ahead.
    impl_->time += dt;
    if (impl_->bodies.empty()) return;
    for (const auto& [owner, body] : impl_->bodies) body->SetLinearVelocity({owner->velocity.x, owner->velocity.y});
    // Triggers push nothing, so the solver has no work to repeat.
    impl_->world.Step(dt, 1, 1);
    // Takes the whole list, leaving it empty for the next step. Each pair is checked as its turn
    // comes, since an earlier handler may have disabled or destroyed a body.
    for (const auto& [a, b] : std::exchange(impl_->entered, {})) {
        if (!InPlay(a) || !InPlay(b)) continue;
        a->triggerEntered.Invoke(*b);
        b->triggerEntered.Invoke(*a);
    }
}

void Physics2D::Add(Body2D& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {body.transform().position().x, body.transform().position().y};
    b2CircleShape circle;
    circle.m_radius = body.radius();
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&body);

    b2Body* made = impl_->world.CreateBody(&definition);
    made->CreateFixture(&fixture);
    impl_->bodies[&body] = made;
}

void Physics2D::Remove(const Body2D& body) {
    impl_->world.DestroyBody(impl_->bodies.extract(&body).mapped());
}

Vec2 Physics2D::PositionOf(const Body2D& body) const {
    const b2Vec2 stepped = impl_->bodies.at(&body)->GetPosition();
    // At velocity 2, with the steps at 1.00 and the frame at 1.01, this adds 0.02.
    return Vec2(stepped.x, stepped.y) + body.velocity * static_cast<float>(Time::time() - impl_->time);
}

}  // namespace eng
