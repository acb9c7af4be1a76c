/*
 * Turns a camera's fields and transform into view and projection matrices and into rays from
 * screen pixels. Projection and rays both scale by Widening, so a ray goes through what is drawn
 * at its pixel.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace eng {

Camera* Camera::Main() {
    const auto found =
        std::ranges::find_if(All(), [](const Camera* camera) { return camera->gameObject().tag == "MainCamera"; });
    return found == All().end() ? nullptr : *found;
}

Camera* Camera::Current() {
    return All().empty() ? nullptr : std::ranges::max(All(), {}, &Camera::depth);
}

Mat4 Camera::ViewMatrix() const {
    // Scale is fixed at one, so a scaled object does not stretch the view.
    return glm::inverse(Trs(transform().position(), transform().rotation(), Vec3(1)));
}

float Camera::Widening() const {
    const Vec2 screen = Application::screenSize();
    // With minAspect 1.5, a square screen gives 1.5, and one twice as wide as high gives 0.75,
    // raised to 1.
    return std::max(1.f, minAspect * screen.y / screen.x);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 screen = Application::screenSize();
    const float aspect = screen.x / screen.y;
    const float widening = Widening();
    if (!orthographic) {
        // View height grows with the tangent, not the angle: 60 degrees widened by 1.5 gives about
        // 82.
        const float fov = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening);
        return glm::perspectiveLH_NO(fov, aspect, nearClipPlane, farClipPlane);
    }
    const float half = orthographicSize * widening;
    return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 screen = Application::screenSize();
    // Both axes are divided by half the height, which keeps the aspect.
    const Vec3 offset((pixel - screen / 2.f) / (screen.y / 2) * Widening(), 0);
    const Quat rotation = transform().rotation();
    if (orthographic) return {transform().position() + rotation * offset * orthographicSize, rotation * kForward};
    return {transform().position(),
            rotation * glm::normalize(offset * std::tan(glm::radians(fieldOfView) / 2) + kForward)};
}

}  // namespace eng
