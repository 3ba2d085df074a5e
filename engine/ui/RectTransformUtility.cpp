/*
 * Carries screen points onto UI rectangles and rectangle corners back to the screen. A screen
 * point becomes a world point on the rectangle's plane, then a local point, then a containment
 * test, and a failure at one step fails the later ones. The other way, the four world corners are
 * projected and enclosed in a box. The Transforms involved are brought up to date before their
 * poses are read.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    // Set before any check, so the output is zero after a false return.
    worldPoint = Vector3::zero();
    if (!rect || !rect->transform()) return false;
    rect->ForceUpdateRectTransforms();
    const Transform* t = rect->transform();
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                           : Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward());
    const Plane plane(t->rotation() * Vector3::back(), t->position());
    // The overlay's ray starts on the screen plane; elements placed behind or
    // in front of it still count, so the line is intersected both ways.
    const float along = Vector3::Dot(ray.direction(), plane.normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(along) < 1e-6f) return false;
    // For a plane 5 units ahead that faces the ray's origin, the distance is 5 and along is -1, so
    // enter is 5.
    const float enter = -plane.GetDistanceToPoint(ray.origin()) / along;
    if (camera && enter < 0.0f) return false;
    worldPoint = ray.origin() + ray.direction() * enter;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // The point lies in the rectangle's own plane, so its local z carries nothing and is dropped.
    const Vector3 local = rect->transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Tested in local space, so the element's rotation and scale count.
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 p = camera->WorldToScreenPoint(worldPoint);
    return {p.x, p.y};
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rect, const Camera* camera) {
    if (!rect) return {};
    // Inverted limits, so the first corner replaces both.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& c : rect->worldCorners()) {
        const Vector2 p = WorldToScreenPoint(camera, c);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    // An upright box, larger than a turned rectangle: a 100 x 100 square rotated by 45 degrees in
    // the screen plane gives about 141 x 141 without a camera.
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    const GameObject* go = rect->gameObject();
    const Canvas* canvas = go ? go->GetComponentInParent<Canvas>(true) : nullptr;
    // Without a canvas the camera is null too, and world x and y are taken as pixels.
    return PixelAdjustRect(rect, canvas ? canvas->eventCamera() : nullptr);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
    if (!child || !child->gameObject()) return {};
    // InverseTransformPoint below reads the root's pose, which worldCorners() refreshes only for
    // the rectangles' own ancestry.
    if (root)
        if (const RectTransform* rootRect = RectTransform::Of(root->gameObject()))
            rootRect->ForceUpdateRectTransforms();
    bool any = false;
    Vector3 lo, hi;
    for (RectTransform* rect : child->gameObject()->GetComponentsInChildren<RectTransform>()) {
        for (const Vector3& world : rect->worldCorners()) {
            const Vector3 p = root ? root->InverseTransformPoint(world) : world;
            // The first corner sets both ends; starting from zero vectors would pull the origin
            // into the box.
            lo = any ? Vector3::Min(lo, p) : p;
            hi = any ? Vector3::Max(hi, p) : p;
            any = true;
        }
    }
    if (!any) return {};
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

}  // namespace engine
