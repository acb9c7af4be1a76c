/*
 * Keeps a Bullet world in step with the engine's colliders and answers queries against it. Touch
 * only queues a body; Sync, run before queries and on both sides of the simulation, re-poses or
 * rebuilds what is queued. Step feeds gravity and impulses to Bullet, simulates, copies poses back
 * to the transforms, then compares the trigger overlaps with those of the step before to choose
 * enter, stay or exit. Bodies live in a map keyed by collider, and the stale list, the movers and
 * Bullet's user pointers all point into it, so Remove has to clear those before it drops the
 * entry.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

const btVector3 kGravity(0, -9.81, 0);

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

// The pose sits at the shape's centre, not at the object's origin, so whoever copies it back has
// to take the offset out again.
btTransform PoseOf(const Collider& collider) {
    const Quat q = collider.transform().rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(collider.worldCenter()));
}

/// A collider's counterpart in Bullet.
struct Body {
    Collider* collider = nullptr;
    // Tells a re-enabled collider from its earlier self, and orders trigger callbacks.
    uint64_t serial = 0;
    // Set while the body waits in the stale list, so that several touches queue it once.
    bool stale = false;
    bool dynamic = false;
    // The scale the shape was built for; Sync rebuilds when the transform's differs.
    Vec3 scale{0};
    Ref<Rigidbody> rigidbody;
    // Members are destroyed in reverse order, so the Bullet object goes before its shape, and the
    // shape before the triangles it reads.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
};

Body& BodyOf(const btCollisionObject* object) {
    return *static_cast<Body*>(object->getUserPointer());
}
Body& BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
}
bool InMask(const Body& body, LayerMask mask) {
    return (MaskOf(body.collider->gameObject().layer) & mask) != 0;
}
// Falling bodies do not block a sweep or push a character out, but kinematic ones do, since they
// are not dynamic.
bool Blocks(const Body& body, const Body& mover, LayerMask mask) {
    return &body != &mover && !body.collider->isTrigger() && !body.dynamic && InMask(body, mask);
}

// The scale is worked into the dimensions here, so a new scale needs a new shape. Round shapes
// cannot be stretched unevenly: a sphere of diameter 2 scaled by (1, 2, 1) gets the largest half
// size, a radius of 2.
void BuildShape(Body& body) {
    const Shape& shape = body.collider->shape();
    const Vec3 half = glm::abs(shape.size * body.scale) / 2.f;
    const float radius = std::max(half.x, half.z);
    switch (shape.kind) {
        case Shape::Kind::Box:
            body.shape = std::make_unique<btBoxShape>(ToBullet(half));
            break;
        case Shape::Kind::Sphere:
            body.shape = std::make_unique<btSphereShape>(std::max(radius, half.y));
            break;
        case Shape::Kind::Capsule:
            // Bullet's capsule height leaves out the caps: radius 0.5 and full height 2 give 2 *
            // (1 - 0.5) = 1. One shorter than its caps becomes a sphere.
            body.shape = std::make_unique<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.f));
            break;
        case Shape::Kind::Mesh:
            body.triangles = std::make_unique<btTriangleMesh>();
            // Corners left over after the last full triangle are dropped: seven corners make two
            // triangles.
            for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
                const auto corner = [&](size_t k) { return ToBullet(shape.triangles[i + k] * body.scale); };
                body.triangles->addTriangle(corner(0), corner(1), corner(2));
            }
            body.shape = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
            break;
    }
}

struct RayQuery : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    // Replaces Bullet's own group test, which would refuse triggers because they are added with a
    // mask of zero.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(BodyOf(proxy), mask); }

    LayerMask mask = 0;
};

struct SweepQuery : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Blocks(BodyOf(proxy), *mover, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool worldNormal) override {
        // A surface we slide along or leave is not in the way.
        const btVector3 direction = (m_convexToWorld - m_convexFromWorld).normalized();
        // Returning without calling the base leaves the closest fraction as it was, so a farther
        // surface can still be found. Level motion over a floor gives a dot of 0 and is skipped;
        // running straight into a wall gives -1 and counts.
        if (worldNormal && result.m_hitNormalLocal.dot(direction) > -1e-3) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, worldNormal);
    }

    const Body* mover = nullptr;
    LayerMask mask = 0;
};

/// Calls `found(other, push)` for each contact with a body that `wanted` accepts; `push` frees `self` from it.
template <class Wanted, class Found>
void ForEachOverlap(btCollisionWorld& world, const Body& self, Wanted wanted, Found found) {
    struct Query : btCollisionWorld::ContactResultCallback {
        Query(const Body& s, Wanted& w, Found& f) : self(s), wanted(w), found(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return wanted(BodyOf(proxy)); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet also hands over points that are near but still apart.
            if (point.getDistance() > 0) return 0;
            const bool selfIsA = a->getCollisionObject() == self.object.get();
            // The normal points from b to a, and the distance is negative in an overlap. With self
            // as a, a normal of (0, 1, 0) and a distance of -0.2, the push is (0, 0.2, 0), up and
            // away from b. With self as b the sign stays, and the push is downwards.
            found(BodyOf((selfIsA ? b : a)->getCollisionObject()),
                  FromBullet(point.m_normalWorldOnB * point.getDistance() * (selfIsA ? -1 : 1)));
            return 0;
        }
        const Body& self;
        Wanted& wanted;
        Found& found;
    } query(self, wanted, found);
    world.contactTest(self.object.get(), query);
}

/// Whether two convex bodies meet. A contact test would also work out how deeply, which costs far more.
bool ConvexOverlap(const Body& a, const Body& b) {
    // The casts hold for convex shapes only, so the caller has to check isConvex on both first.
    const auto* first = static_cast<const btConvexShape*>(a.shape.get());
    const auto* second = static_cast<const btConvexShape*>(b.shape.get());
    const btTransform &firstPose = a.object->getWorldTransform(), &secondPose = b.object->getWorldTransform();
    // Distance returns false when it finds no gap, as when the cores themselves intersect. Spheres
    // of radius 1 and 0.5 have points for cores and their radii for margins, so they meet once the
    // points are within 1.5.
    btGjkEpaSolver2::sResults gap;
    // The distance is between the shapes' cores, which their margins wrap.
    return !btGjkEpaSolver2::Distance(first, firstPose, second, secondPose, {1, 0, 0}, gap) ||
           gap.distance <= first->getMargin() + second->getMargin();
}

// Reaches every enabled component on the receiver's object, not just the collider. It goes by
// index and asks for the size each time, since a callback that adds a component could leave an
// iterator dangling.
void Notify(Collider& receiver, Collider& other, void (Component::*callback)(Collider&)) {
    const auto& components = receiver.gameObject().components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->isActiveAndEnabled()) (components[i].get()->*callback)(other);
}

}  // namespace

// Overlaps are keyed by the two serials, smaller first, so a pair found from both sides is one
// entry and callbacks run in a fixed order.
struct Physics::Impl {
    using Overlaps = std::map<std::pair<uint64_t, uint64_t>, std::pair<Ref<Collider>, Ref<Collider>>>;

    /// Brings the bodies of touched colliders up to date.
    void Sync() {
        for (Body* body : stale) {
            body->stale = false;
            const Collider& collider = *body->collider;
            // Looked up anew each time, since the Rigidbody may have come or gone since the last
            // sync.
            body->rigidbody = collider.gameObject().GetComponent<Rigidbody>();
            const bool dynamic = body->rigidbody && !body->rigidbody->isKinematic();
            const Vec3 scale = collider.transform().lossyScale();
            if (body->object && dynamic == body->dynamic && scale == body->scale) {
                body->object->setCenterOfMassTransform(PoseOf(collider));
                // The constructor stops Bullet from refreshing the boxes of resting bodies, so
                // without this a query would look for a moved one in its old place.
                world.updateSingleAabb(body->object.get());
            } else {
                body->dynamic = dynamic;
                body->scale = scale;
                Rebuild(*body);
            }
            const bool moves = body->rigidbody || dynamic_cast<const CharacterController*>(&collider);
            if (moves) movers.try_emplace(body->serial, body);
        }
        stale.clear();
    }

    // Replaces both shape and Bullet object, so the old object has to leave the world first. The
    // new one starts at rest: a change of scale or of kinematic state drops the velocity.
    void Rebuild(Body& body) {
        if (body.object) world.removeRigidBody(body.object.get());
        BuildShape(body);
        // To Bullet a mass of zero means a body that forces cannot move, which is what kinematic
        // and plain colliders should be.
        const btScalar mass = body.dynamic ? body.rigidbody->mass : 0;
        btVector3 inertia(0, 0, 0);
        if (body.dynamic) body.shape->calculateLocalInertia(mass, inertia);
        body.object = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
        // This is how BodyOf finds its way back from Bullet's objects in query callbacks.
        body.object->setUserPointer(&body);
        body.object->setCenterOfMassTransform(PoseOf(*body.collider));
        body.object->setDamping(0, 0.3);
        // Only falling bodies need contact pairs; triggers are found by query.
        const int group = body.dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
        // Two bodies pair up only if each one's group is in the other's mask. Falling and fixed
        // bodies do; two fixed ones do not, as StaticFilter is not in DefaultFilter; a trigger's
        // zero mask refuses everything.
        const int meets = body.dynamic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
        world.addRigidBody(body.object.get(), group, body.collider->isTrigger() ? 0 : meets);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Pointers to the values stay valid when the map grows, which the stale list, the movers and
    // the user pointers rely on.
    std::unordered_map<const Collider*, Body> bodies;
    // Declared after the bodies, and so destroyed before them, because its destructor still visits
    // the objects in it. The dispatcher, broadphase and solver have to outlive it too.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Body*> stale;
    std::map<uint64_t, Body*> movers;
    Overlaps overlaps;
    uint64_t lastSerial = 0;
    uint64_t staticRevision = 0;
};

Physics::Physics() : impl_(std::make_unique<Impl>()) {
    impl_->world.setForceUpdateAllAabbs(false);
}

Physics::~Physics() = default;

namespace {

bool IsStaticSolid(const Collider& collider) {
    return collider.gameObject().isStatic && !collider.isTrigger();
}

}  // namespace

void Physics::Touch(Collider& collider) {
    if (IsStaticSolid(collider)) ++impl_->staticRevision;
    Body& body = impl_->bodies[&collider];
    // A null collider marks an entry that the lookup has just made.
    if (!body.collider) {
        body.collider = &collider;
        body.serial = ++impl_->lastSerial;
    }
    if (!std::exchange(body.stale, true)) impl_->stale.push_back(&body);
}

void Physics::Remove(Collider& collider) {
    const auto found = impl_->bodies.find(&collider);
    if (found == impl_->bodies.end()) return;
    if (IsStaticSolid(collider)) ++impl_->staticRevision;
    Body& body = found->second;
    // A collider removed before its first sync has no Bullet object yet.
    if (body.object) impl_->world.removeRigidBody(body.object.get());
    std::erase(impl_->stale, &body);
    impl_->movers.erase(body.serial);
    // No exit is reported for a collider that is switched off or destroyed.
    std::erase_if(impl_->overlaps, [&](const auto& pair) {
        return pair.first.first == body.serial || pair.first.second == body.serial;
    });
    // Comes last, since it destroys the body that the lines above still read.
    impl_->bodies.erase(found);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    if (maxDistance <= 0) return std::nullopt;
    Impl& impl = *Get().impl_;
    impl.Sync();
    RayQuery query(ToBullet(ray.origin), ToBullet(ray.origin + Normalized(ray.direction) * maxDistance));
    query.mask = mask;
    impl.world.rayTest(query.m_rayFromWorld, query.m_rayToWorld, query);
    if (!query.hasHit()) return std::nullopt;
    // The fraction runs over the whole ray, so 0.25 of a 20 unit ray is a hit at 5.
    return RaycastHit{BodyOf(query.m_collisionObject).collider, FromBullet(query.m_hitPointWorld),
                      FromBullet(query.m_hitNormalWorld), static_cast<float>(query.m_closestHitFraction) * maxDistance};
}

std::optional<RaycastHit> Physics::Sweep(const Collider& collider, const Ray& ray, float distance, LayerMask mask) {
    impl_->Sync();
    // The direction is used as it is, so it has to have unit length for the distances to be true.
    SweepQuery query(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * distance));
    // The collider needs a body here, so it must have been touched and not removed; at() throws
    // otherwise. Its shape has to be convex for the cast below.
    query.mover = &impl_->bodies.at(&collider);
    query.mask = mask;
    // Both ends share this rotation, so the shape does not turn on the way.
    const btMatrix3x3& basis = query.mover->object->getWorldTransform().getBasis();
    impl_->world.convexSweepTest(static_cast<const btConvexShape*>(query.mover->shape.get()),
                                 btTransform(basis, query.m_convexFromWorld), btTransform(basis, query.m_convexToWorld),
                                 query);
    if (!query.hasHit()) return std::nullopt;
    return RaycastHit{BodyOf(query.m_hitCollisionObject).collider, FromBullet(query.m_hitPointWorld),
                      FromBullet(query.m_hitNormalWorld), static_cast<float>(query.m_closestHitFraction) * distance};
}

// Returns the single deepest push, not the sum: two contacts 0.1 deep in the same floor should
// lift by 0.1, not 0.2. It is zero when nothing overlaps.
Vec3 Physics::Separation(const Collider& collider, LayerMask mask) {
    impl_->Sync();
    const Body& self = impl_->bodies.at(&collider);
    Vec3 deepest{0};
    ForEachOverlap(
        impl_->world, self, [&](const Body& other) { return Blocks(other, self, mask); },
        [&](const Body&, Vec3 push) {
            if (glm::length(push) > glm::length(deepest)) deepest = push;
        });
    return deepest;
}

void Physics::Step(float dt) {
    impl_->Sync();
    StepRigidBodies(dt);
    // Writing the poses back can touch colliders again, and the trigger tests need their bodies up
    // to date.
    impl_->Sync();
    ReportTriggers();
}

void Physics::StepRigidBodies(float dt) {
    std::vector<Body*> falling;
    for (const auto& [serial, body] : impl_->movers) {
        if (!body->dynamic) continue;
        falling.push_back(body);
        body->object->setGravity(body->rigidbody->useGravity ? kGravity : btVector3(0, 0, 0));
        // The exchange clears the impulse, so it is felt once. A sleeping body has to be woken or
        // it would not move.
        if (const Vec3 impulse = std::exchange(body->rigidbody->impulse_, Vec3(0)); impulse != Vec3(0)) {
            body->object->activate();
            body->object->applyCentralImpulse(ToBullet(impulse));
        }
    }
    if (falling.empty()) return;

    // With no substeps allowed, Bullet advances by exactly dt in one step, so the poses read below
    // are not interpolated.
    impl_->world.stepSimulation(dt, 0);
    for (const Body* body : falling) {
        if (!body->object->isActive()) continue;
        const btTransform& pose = body->object->getWorldTransform();
        const btQuaternion q = pose.getRotation();
        Transform& transform = body->collider->transform();
        // Rotation goes first because worldCenter depends on it. The position then shifts by the
        // gap between the two centres: with the origin at height 2.1, its centre at 3.1 and
        // Bullet's at 3, the origin ends at 2.
        transform.SetRotation(Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())));
        transform.SetPosition(transform.position() + FromBullet(pose.getOrigin()) - body->collider->worldCenter());
    }
}

void Physics::ReportTriggers() {
    Impl::Overlaps now;
    for (const auto& entry : impl_->movers) {
        const Body& self = *entry.second;
        const auto meet = [&](const Body& other, Vec3 = {}) {
            now.try_emplace(std::minmax(self.serial, other.serial), self.collider, other.collider);
        };
        // Settles convex pairs on the spot and returns false to spare them the contact test. Only
        // pairs with a mesh in them go on to it, and there each touching point calls meet, which
        // keeps the first entry.
        const auto needsContactTest = [&](const Body& other) {
            if (!self.collider->isTrigger() && !other.collider->isTrigger()) return false;
            if (&self.collider->gameObject() == &other.collider->gameObject()) return false;
            if (!self.shape->isConvex() || !other.shape->isConvex()) return true;
            if (ConvexOverlap(self, other)) meet(other);
            return false;
        };
        ForEachOverlap(impl_->world, self, needsContactTest, meet);
    }

    // Stored before any callback runs: a callback may remove a collider, which edits the member,
    // while the loops below walk local copies.
    const Impl::Overlaps before = std::exchange(impl_->overlaps, now);
    const auto report = [](const auto& pair, void (Component::*callback)(Collider&)) {
        // Asked again for each pair, since the callbacks of an earlier pair may have disabled or
        // destroyed one of these.
        const auto present = [](const Ref<Collider>& c) {
            return c && c->isActiveAndEnabled() && !c->gameObject().isPendingDestroy();
        };
        if (!present(pair.first) || !present(pair.second)) return;
        Notify(*pair.first, *pair.second, callback);
        Notify(*pair.second, *pair.first, callback);
    };
    // Exits come before enters and stays. If pair (1, 2) was there before and (1, 2) and (1, 3)
    // are now, the first stays and the second enters.
    for (const auto& [key, pair] : before)
        if (!now.contains(key)) report(pair, &Component::OnTriggerExit);
    for (const auto& [key, pair] : now)
        report(pair, before.contains(key) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
}

uint64_t Physics::staticRevision() const {
    return impl_->staticRevision;
}

// Reads shapes and transforms rather than Bullet's bodies, so it needs no sync first.
std::vector<Vec3> Physics::StaticTriangles() {
    // Corners as Bounds::Corner numbers them, wound so that the top faces up.
    static constexpr int kBoxCorners[] = {2, 6, 7, 2, 7, 3, 0, 5, 4, 0, 1, 5, 0, 2, 3, 0, 3, 1,
                                          4, 7, 6, 4, 5, 7, 0, 6, 2, 0, 4, 6, 1, 3, 7, 1, 7, 5};
    // In the order they were made, so a scene always bakes the same.
    std::map<uint64_t, const Collider*> solids;
    for (const auto& [collider, body] : impl_->bodies)
        if (IsStaticSolid(*collider)) solids[body.serial] = collider;

    std::vector<Vec3> corners;
    for (const auto& [serial, collider] : solids) {
        const Shape& shape = collider->shape();
        for (const Vec3& corner : shape.triangles) corners.push_back(collider->transform().TransformPoint(corner));
        if (shape.kind == Shape::Kind::Mesh) continue;
        // The box is local and its corners are transformed one by one, so it turns with the
        // object. A capsule of radius 0.5 and height 2 gives a box of 1 by 2 by 1, as twelve
        // triangles.
        const Bounds box{shape.center - shape.size / 2.f, shape.center + shape.size / 2.f};
        for (const int corner : kBoxCorners)
            corners.push_back(collider->transform().TransformPoint(box.Corner(corner)));
    }
    return corners;
}

}  // namespace eng
