/*
 * Places HUD widgets over a head by raising the head's point in screen space and easing toward the
 * result, and sizes sliced bars by moving their right anchor.
 */
#include "ui/screens/hud/HudFollow.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex::UI {

engine::Vector3 HeadFollowGoal(const engine::Camera& camera, const engine::Vector3& head,
                               float offsetHeightFactor, float zOffset) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(head);
    // Scaling by screen height keeps the offset the same share at any resolution: 0.25 on a
    // 1080-pixel-high screen lifts the point by 270 pixels.
    const float raised =
        screen.y + offsetHeightFactor * static_cast<float>(engine::Screen::height());
    return camera.ScreenToWorldPoint({screen.x, raised, zOffset});
}

void FollowHead(engine::Transform& moving, const engine::Camera& camera,
                const engine::Vector3& head, float offsetHeightFactor, float zOffset,
                float smoothFactor) {
    const engine::Vector3 goal = HeadFollowGoal(camera, head, offsetHeightFactor, zOffset);
    // At smoothFactor 10 a 0.016 s frame covers 0.16 of the remaining way; a 0.2 s frame would
    // give 2, and the clamp makes it land on the goal instead of overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * smoothFactor);
    moving.SetPosition(engine::Vector3::Lerp(moving.position(), goal, t));
}

void SetSlicedFill(engine::Image* image, float amount) {
    if (!image) return;
    image->SetFillAmount(amount);
    auto* rect = image->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 max = rect->anchorMax();
    max.x = image->fillAmount();
    rect->SetAnchorMax(max);
}

}  // namespace Brawnex::UI
