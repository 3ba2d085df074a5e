#pragma once
// The UI's tween shortcuts, the form of Tweens.h for rectangles, graphics,
// canvas groups and images: `rt.DOAnchorPos(p, 1)` reads
// `Tweens::DOAnchorPos(rt, p, 1)`. Each sets the object as the tween's target
// (for Tween::KillByTarget) and dies with it; a null object is logged and
// gives no tween.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::Tweens {

// ---- rectangles ------------------------------------------------------------------
Tween DOAnchorPos(RectTransform* rect, const Vector2& end, float duration);
Tween DOAnchorPosX(RectTransform* rect, float end, float duration);
Tween DOAnchorPosY(RectTransform* rect, float end, float duration);
Tween DOSizeDelta(RectTransform* rect, const Vector2& end, float duration);

// ---- graphics (their own colour, not the selectable tint) ------------------------
Tween DOColor(Graphic* graphic, const Color& end, float duration);
/// Alpha of the graphic's colour to `end` (0..1).
Tween DOFade(Graphic* graphic, float end, float duration);

// ---- canvas groups and images ----------------------------------------------------
Tween DOFade(CanvasGroup* group, float end, float duration);
/// The image's fillAmount to `end` (0..1).
Tween DOFillAmount(Image* image, float end, float duration);

}  // namespace engine::Tweens
