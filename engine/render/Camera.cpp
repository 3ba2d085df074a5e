/*
 * Registers enabled cameras with the RenderSystem and converts points between world, viewport and
 * screen pixels. The world-to-screen and screen-to-world conversions go through viewport space, so
 * the projection maths sits in WorldToViewportPoint and its inverse ViewportToWorldPoint, while
 * pixelRect supplies the pixel side. Both directions must use the same aspect, field of view and
 * orthographic size, or a round trip would drift. A camera without a transform is treated as
 * standing at the origin, unrotated.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Repeats the removal done on disable, so destroying a camera does not leave its raw pointer
// registered.
Camera::~Camera() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterCamera(this);
}

void Camera::OnComponentEnable() {
    if (Engine* engine = Engine::Current()) engine->Service<RenderSystem>().RegisterCamera(this);
}

void Camera::OnComponentDisable() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<RenderSystem>()) system->UnregisterCamera(this);
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Builds a fresh, filtered list on each call; without an engine or render system it is empty,
// which makes main() null.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* engine = Engine::Current();
    auto* system = engine ? engine->FindService<RenderSystem>() : nullptr;
    if (!system) return out;
    for (Camera* c : system->cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

// A full 1080 x 1920 rectangle gives 0.5625; a rectangle without height gives 1 instead of a
// division by zero.
float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    const float h = orthographicSize_, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view.
    const Matrix4x4 pose =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    // The flip applies after the inverse pose: a point 10 units ahead has local z 10 and ends at
    // -10.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform* t = transform();
    const Vector3 local =
        t ? Quaternion::Inverse(t->rotation()) * (position - t->position()) : position;
    float x, y;
    if (orthographic_) {
        x = local.x / (orthographicSize_ * aspect());
        y = local.y / orthographicSize_;
    } else {
        // With a 60 degree view, tanHalf is about 0.577, so at depth 10 a point 5.77 up lands on
        // the top edge, viewport y 1.
        const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        // Points on the camera plane project to infinity; keep them finite.
        const float z = std::fabs(local.z) > 1e-7f ? local.z : 1e-7f;
        x = local.x / (z * tanHalf * aspect());
        y = local.y / (z * tanHalf);
    }
    // The depth returned is the unadjusted one. It is negative behind the camera, where
    // perspective x and y come out mirrored, so check z before using them.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float nx = (position.x - 0.5f) * 2.0f, ny = (position.y - 0.5f) * 2.0f;
    Vector3 local;
    if (orthographic_) {
        local = {nx * orthographicSize_ * aspect(), ny * orthographicSize_, position.z};
    } else {
        const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        // Here z is depth along forward, not distance from the eye; at depth 0 all viewport points
        // collapse onto the camera position.
        local = {nx * position.z * tanHalf * aspect(), ny * position.z * tanHalf, position.z};
    }
    const Transform* t = transform();
    return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    return {position.x * r.width + r.x, position.y * r.height + r.y, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    // An empty pixel rectangle maps to 0 rather than dividing by zero.
    return {r.width > 0 ? (position.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    const Transform* t = transform();
    if (orthographic_ || !t) return Ray(origin, t ? t->forward() : Vector3::forward());
    // Eye to near-plane point gives the perspective direction, so the near distance must not be 0,
    // or the direction would have no length.
    return Ray(origin, origin - t->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
