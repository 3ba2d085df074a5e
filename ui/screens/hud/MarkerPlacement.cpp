/*
 * Turns a target's world position into a marker kept near the edge of the screen. Place takes the
 * fighter, camera and root canvas, rejects targets that are too far away, projects the rest to a
 * screen point and gives it to Compute for clamping, visibility and angle. WorldPoint then carries
 * the clamped point back onto the canvas plane. Nothing is stored between calls, so a marker
 * follows its target only if Place is called again.
 */
#include "ui/screens/hud/MarkerPlacement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::UI {

// On a 1000 by 500 rectangle at the origin with offsetPercents 0.9, x is held to 50..950 and y to
// 25..475. A target at (1200, 250) gives point (950, 250); its direction to the centre is (-700,
// 0), so the angle is 180 for axis (1, 0) and 90 for (0, 1).
MarkerPlacement MarkerPlacement::Compute(engine::Vector2 screenPoint, const engine::Rect& pixelRect,
                                         float offsetPercents, engine::Vector2 referenceAxis) {
    MarkerPlacement placement;
    // Tested against the full rectangle, not the shrunk one: a target in the border between them
    // is on screen and needs no marker.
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
    // fmod keeps the sign of its input, so -90 becomes 270 here.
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

std::optional<MarkerPlacement> MarkerPlacement::Place(engine::Canvas& marker, engine::Vector3 target,
                                                     IBattleService& battle,
                                                     ICanvasService& canvases,
                                                     float offsetPercents,
                                                     engine::Vector2 referenceAxis,
                                                     float maxDistance) {
    Characters::ICharacterEntity* player = battle.PlayerFighter();
    engine::Rigidbody* playerBody = player ? player->CharacterRigidbody() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    engine::Canvas* root = canvases.RootCanvas();
    if (!playerBody || !camera || !root) return std::nullopt;
    if (engine::Vector3::Distance(target, playerBody->transform()->position()) > maxDistance) {
        marker.SetEnabled(false);
        return std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(target);
    const MarkerPlacement placement = Compute({screen.x, screen.y}, root->pixelRect(),
                                              offsetPercents, referenceAxis);
    marker.SetEnabled(placement.visible);
    marker.transform()->SetPosition(WorldPoint(*camera, *root, placement.point));
    return placement;
}

}  // namespace Brawnex::UI
