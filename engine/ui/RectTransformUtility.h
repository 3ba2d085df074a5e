#pragma once
// Conversions between screen points and UI rectangles, for pointer handling
// and for placing UI over world objects. `camera` is the canvas's event
// camera: null for screen-space overlay canvases, whose world space is the
// screen in pixels (origin bottom left).

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    /// The point of `rect`'s plane under `screenPoint`, in `rect`'s local
    /// space. False when the plane is edge-on to the view.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// Whether the point falls inside `rect` (min edges in, max edges out).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    /// World to screen pixels: through the camera, or x and y as they are.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    /// The screen-space rectangle covered by `rect`'s corners.
    static Rect PixelAdjustRect(const RectTransform* rect, const Camera* camera);
    /// Where `rect` shows on the screen, in pixels (origin bottom left):
    /// PixelAdjustRect through the event camera of the canvas it lies on
    /// (none for an overlay canvas). Screen tests use it to find a named
    /// rectangle in a screenshot. A zero rectangle for null.
    static Rect ScreenRect(const RectTransform* rect);
    /// The box around the corners of `child` and of the rectangles under it,
    /// in the local space of `root` (world space for a null root); a zero box
    /// when there are no rectangles.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root,
                                                       const Transform* child);
};

}  // namespace engine
