/*
 * Builds each kind of tween from a target, a track and a duration. The track does the work: Begin
 * records where the target starts, and Apply then writes the state for a progress t, so Begin has
 * to come first. Plain values share ValueTrack, which Make fills with a getter and a setter, while
 * rotations and paths blend differently and have tracks of their own. In ValueTrack and
 * RotationTrack, Set imposes another start value and shows it at once.
 */
#include "engine/tween/Tweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng::tween {
namespace {

enum class Space { World, Local };

/// A float, vector or colour reached through a getter and a setter.
template <class T, class Get, class Put>
class ValueTrack : public Track {
public:
    ValueTrack(T to, Get get, Put put) : to_(to), get_(std::move(get)), put_(std::move(put)) {}

    void Begin(bool relative) override {
        // A start that Set imposed earlier wins over the target's present value.
        if (!from_) from_ = get_();
        // Until here a relative end is only an offset: starting at 2 with an end of 3, the tween
        // finishes at 5.
        if (relative) to_ += *from_;
    }
    // Weighting both ends lands exactly on to_ at t = 1. Nothing clamps t here, so from 0 to 10 a
    // t of 1.1 writes 11.
    void Apply(float t) override { put_(*from_ * (1 - t) + to_ * t, t); }
    void Set(Vec4 value) override {
        if constexpr (std::is_same_v<T, float>)
            from_ = value.x;
        else
            from_ = T(value);
        put_(*from_, 0);
    }

private:
    std::optional<T> from_;
    T to_;
    Get get_;
    Put put_;
};

// `put` gets the value and the progress. The references the two capture are safe: a tween never outlives its target.
template <class T, class Get, class Put>
Tween Make(const Object& target, T to, float duration, Get get, Put put) {
    return {&target, std::make_unique<ValueTrack<T, Get, Put>>(to, std::move(get), std::move(put)), duration};
}

// The tween keeps a reference to `field` but is tied to the lifetime of `target`, so the field has
// to live as long as the target, as a member does.
template <class T>
Tween Field(const Object& target, T& field, T to, float duration) {
    return Make(
        target, to, duration, [&field] { return field; }, [&field](T value, float) { field = value; });
}

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};
constexpr Property kPosition{&Transform::position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Property kScale{&Transform::localScale, &Transform::SetLocalScale};

Tween Vector(Transform& target, Property p, Vec3 to, float duration, float hopHeight = 0, int hops = 0) {
    return Make(
        target, to, duration, [&target, p] { return (target.*p.get)(); },
        [&target, p, hopHeight, hops](Vec3 value, float t) {
            // Each hop is a parabola that is 0 at both ends and peaks at hopHeight. With 2 hops, t
            // = 0.25 gives hop 0.5 and the full height, and t = 0.5 gives hop 0, back on the
            // straight line. With no hops the term stays 0 and this is a plain move.
            const float hop = glm::fract(t * static_cast<float>(hops));
            (target.*p.set)(value + kUp * (4 * hopHeight * hop * (1 - hop)));
        });
}

Tween OneAxis(Transform& target, Property p, Axis axis, float to, float duration) {
    const int i = static_cast<int>(axis);
    return Make(
        target, to, duration, [&target, p, i] { return (target.*p.get)()[i]; },
        [&target, p, i](float value, float) {
            // The vector is read afresh on every step, so other code or another tween can move the
            // remaining axes meanwhile.
            Vec3 vector = (target.*p.get)();
            vector[i] = value;
            (target.*p.set)(vector);
        });
}

class RotationTrack final : public Track {
public:
    RotationTrack(Transform& target, Space space, Vec3 to) : target_(target), space_(space), to_(Euler(to)) {}

    void Begin(bool relative) override {
        if (!from_) from_ = space_ == Space::Local ? target_.localRotation() : target_.rotation();
        // With the start on the left, the offset turns the target about its own axes; the other
        // order would turn it about the axes of the chosen space.
        if (relative) to_ = *from_ * to_;
    }
    // glm::slerp negates one end when the two quaternions lie more than a half turn apart, which
    // gives the short way. Normalising keeps rounding errors out of the transform.
    void Apply(float t) override { Write(glm::normalize(glm::slerp(*from_, to_, t))); }
    void Set(Vec4 value) override { Write(*(from_ = Euler(Vec3(value)))); }

private:
    void Write(const Quat& q) { space_ == Space::Local ? target_.SetLocalRotation(q) : target_.SetRotation(q); }

    Transform& target_;
    Space space_;
    std::optional<Quat> from_;
    Quat to_;
};

class PathTrack final : public Track {
public:
    PathTrack(Transform& target, std::vector<Vec3> points) : target_(target), points_(std::move(points)) {}

    void Begin(bool relative) override {
        // The offsets are applied before the start is inserted, or the start would be shifted too.
        // From (1, 0, 0), a relative point (2, 0, 0) becomes (3, 0, 0).
        if (relative)
            for (Vec3& point : points_) point += target_.position();
        // The start becomes point 0. Even an empty list thus leaves one point, which keeps `last`
        // at 0 or more and the clamp in Apply valid.
        points_.insert(points_.begin(), target_.position());
    }
    void Apply(float t) override {
        const int last = static_cast<int>(points_.size()) - 1;
        // Every segment gets the same share of t, whatever its length. With four points, t = 0.5
        // gives along = 1.5: halfway between points 1 and 2.
        const float along = Clamp01(t) * static_cast<float>(last);
        const int i = static_cast<int>(along);
        const float u = glm::fract(along);
        // Clamping repeats the first or last point where a neighbour is lacking. At t = 1, i
        // equals `last` and u is 0, so the result is the last point itself.
        const auto at = [&](int offset) { return points_[std::clamp(i + offset, 0, last)]; };
        const Vec3 a = at(-1), b = at(0), c = at(1), d = at(2);
        target_.SetPosition(b +
                            0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a))));
    }

private:
    Transform& target_;
    std::vector<Vec3> points_;
};

}  // namespace

Tween Move(Transform& target, Vec3 to, float duration) {
    return Vector(target, kPosition, to, duration);
}

Tween Move(Transform& target, Axis axis, float to, float duration) {
    return OneAxis(target, kPosition, axis, to, duration);
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
    return Vector(target, kLocalPosition, to, duration);
}

Tween LocalMove(Transform& target, Axis axis, float to, float duration) {
    return OneAxis(target, kLocalPosition, axis, to, duration);
}

Tween Rotate(Transform& target, Vec3 to, float duration) {
    return {&target, std::make_unique<RotationTrack>(target, Space::World, to), duration};
}

Tween LocalRotate(Transform& target, Vec3 to, float duration) {
    return {&target, std::make_unique<RotationTrack>(target, Space::Local, to), duration};
}

Tween Scale(Transform& target, Vec3 to, float duration) {
    return Vector(target, kScale, to, duration);
}

Tween Scale(Transform& target, Axis axis, float to, float duration) {
    return OneAxis(target, kScale, axis, to, duration);
}

Tween Jump(Transform& target, Vec3 to, float power, int jumps, float duration) {
    return Vector(target, kPosition, to, duration, power, jumps);
}

Tween LocalJump(Transform& target, Vec3 to, float power, int jumps, float duration) {
    return Vector(target, kLocalPosition, to, duration, power, jumps);
}

Tween Path(Transform& target, std::vector<Vec3> points, float duration) {
    return {&target, std::make_unique<PathTrack>(target, std::move(points)), duration};
}

Tween Tint(Graphic& target, Color to, float duration) {
    return Field(target, target.color, to, duration);
}

// Changes only the alpha, whereas Tint writes the whole colour. When both run on one graphic, the
// one applied later in the frame decides the alpha.
Tween Fade(Graphic& target, float alpha, float duration) {
    return Field(target, target.color.a, alpha, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return Field(target, target.alpha, alpha, duration);
}

Tween Fill(Image& target, float amount, float duration) {
    return Make(
        target, amount, duration, [&target] { return target.fillAmount(); },
        [&target](float value, float) { target.SetFillAmount(value); });
}

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> apply) {
    // The getter returns the fixed `from`; `owner` is never read or written and only bounds the
    // tween's life.
    return Make(
        owner, to, duration, [from] { return from; }, [apply = std::move(apply)](float value, float) { apply(value); });
}

// The delay is simply the duration of a tween whose track is given nothing to change.
Tween DelayedCall(const Object& owner, float delay, std::function<void()> callback) {
    return Tween(&owner, std::make_unique<Track>(), delay).OnComplete(std::move(callback));
}

}  // namespace eng::tween
