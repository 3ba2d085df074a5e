#include "ui/screens/hud/MarkerPlacement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Brawnex::UI {

MarkerPlacement MarkerPlacement::Compute(engine::Vector2 screenPoint, const engine::Rect& pixelRect,
                                         float offsetPercents, engine::Vector2 referenceAxis) {
    MarkerPlacement placement;
    placement.visible = !pixelRect.Contains(screenPoint);
    const float cx = pixelRect.x + pixelRect.width * 0.5f;
    const float cy = pixelRect.y + pixelRect.height * 0.5f;
    const float halfW = pixelRect.width * offsetPercents * 0.5f;
    const float halfH = pixelRect.height * offsetPercents * 0.5f;
    placement.point = {engine::Mathf::Clamp(screenPoint.x, cx - halfW, cx + halfW),
                       engine::Mathf::Clamp(screenPoint.y, cy - halfH, cy + halfH)};
    const engine::Vector2 direction{cx - screenPoint.x, cy - screenPoint.y};
    const float toDirection = std::atan2(direction.y, direction.x);
    const float toAxis = std::atan2(referenceAxis.y, referenceAxis.x);
    float degrees = (toDirection - toAxis) * engine::Mathf::Rad2Deg;
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    placement.angle = degrees;
    return placement;
}

engine::Vector3 MarkerPlacement::WorldPoint(const engine::Camera& camera,
                                            const engine::Canvas& root, engine::Vector2 point) {
    const float distance =
        engine::Vector3::Distance(root.transform()->position(), camera.transform()->position());
    return camera.ScreenToWorldPoint({point.x, point.y, distance});
}

}  // namespace Brawnex::UI
