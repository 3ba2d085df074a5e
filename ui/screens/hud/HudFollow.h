#pragma once
// Shared by the HUD's widgets that sit over a fighter's head (head panels,
// giant-power panels, damage numbers): the head-following rule, and the
// health bars' sliced fill.

namespace engine {
class Camera;
class Image;
class Transform;
struct Vector3;
}  // namespace engine

namespace Brawnex::UI {

/// The goal: the world point of the head's screen point raised by
/// offsetHeightFactor x screen height, zOffset (m) in front of the camera.
engine::Vector3 HeadFollowGoal(const engine::Camera& camera, const engine::Vector3& head,
                               float offsetHeightFactor, float zOffset);

/// Moves `moving` from its position toward the goal by the fraction
/// frame time x smoothFactor, clamped to 0..1.
void FollowHead(engine::Transform& moving, const engine::Camera& camera,
                const engine::Vector3& head, float offsetHeightFactor, float zOffset,
                float smoothFactor);

/// Fills a sliced bar to `amount` (0..1) of its parent's width: the image's
/// fill amount, and its rectangle's right anchor, so that its ends keep their
/// shape. The image's rectangle is expected to stretch over its parent.
void SetSlicedFill(engine::Image* image, float amount);

}  // namespace Brawnex::UI
