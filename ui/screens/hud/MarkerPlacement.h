#pragma once
// Where an off-screen marker sits and how it turns: the target's screen
// point clamped into the screen rectangle shrunk by offsetPercents about its
// centre, shown only while the point lies outside the screen rectangle, and
// the angle (degrees, 0..360) that turns the reference axis onto the
// direction from the unclamped point to the centre. Both marker kinds use it.

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::UI {

class ICanvasService;

struct MarkerPlacement {
    bool visible = false;
    engine::Vector2 point;
    float angle = 0.0f;

    /// `referenceAxis`: (1, 0) for the enemy marker, (0, 1) for the weapon's bubble.
    static MarkerPlacement Compute(engine::Vector2 screenPoint, const engine::Rect& pixelRect,
                                   float offsetPercents, engine::Vector2 referenceAxis);
    /// The world point of `point` on the root canvas's plane (at the canvas's
    /// distance from the camera).
    static engine::Vector3 WorldPoint(const engine::Camera& camera, const engine::Canvas& root,
                                      engine::Vector2 point);
    /// Places `marker` for a target at `target`: disabled beyond `maxDistance`
    /// of the player's fighter, otherwise moved to the clamped point and
    /// enabled while the target is off screen. Nothing happens (and nothing is
    /// returned) without the player's fighter, the main camera or the root canvas.
    static std::optional<MarkerPlacement> Place(engine::Canvas& marker, engine::Vector3 target,
                                                IBattleService& battle, ICanvasService& canvases,
                                                float offsetPercents, engine::Vector2 referenceAxis,
                                                float maxDistance);
};

}  // namespace Brawnex::UI
