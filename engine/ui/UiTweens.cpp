/*
 * Builds tweens that move one property of a UI object, such as its position, size, colour, alpha
 * or fill, towards an end value. The public functions differ in the getter and setter lambdas they
 * hand to Shortcut, which checks the object, holds it through a Ref and ties the tween to its
 * life. Each passes `end` as the fallback too, so a read after the object is gone gives the goal
 * value.
 */
#include "engine/ui/UiTweens.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

namespace {

// Reads and writes go through a Ref, so a destroyed object is never touched:
// reads give `fallback` and writes are dropped.
template <class T, class V, class Get, class Set>
Tween Shortcut(T* object, const char* what, V end, float duration, V fallback, Get get, Set set) {
    if (!object) {
        Debug::LogError(std::string("Tweens ") + what + " needs an object; no tween was made");
        return {};
    }
    Ref<T> r(object);
    Tween tween = Tween::To([r, get, fallback] { return r ? get(*r.get()) : fallback; },
                            [r, set](V v) {
                                if (T* o = r.get()) set(*o, v);
                            },
                            end, duration);
    // A tween that tests false is returned untouched. The link's test turns false once the Ref
    // reads null, which is how the tween ends with its object.
    if (tween) tween.SetTarget(object).SetLink([r] { return r.get() != nullptr; });
    return tween;
}

}  // namespace

Tween DOAnchorPos(RectTransform* rect, const Vector2& end, float duration) {
    return Shortcut(
        rect, "DOAnchorPos", end, duration, end,
        [](const RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); });
}

Tween DOAnchorPosX(RectTransform* rect, float end, float duration) {
    // The other axis is read fresh at each write, so it may move meanwhile.
    return Shortcut(
        rect, "DOAnchorPosX", end, duration, end,
        [](const RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float v) { t.SetAnchoredPosition({v, t.anchoredPosition().y}); });
}

// Mirrors DOAnchorPosX: if another tween has moved x to 30, a write of 80 sets {30, 80}, so an X
// and a Y tween can share one rectangle.
Tween DOAnchorPosY(RectTransform* rect, float end, float duration) {
    return Shortcut(
        rect, "DOAnchorPosY", end, duration, end,
        [](const RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float v) { t.SetAnchoredPosition({t.anchoredPosition().x, v}); });
}

Tween DOSizeDelta(RectTransform* rect, const Vector2& end, float duration) {
    return Shortcut(
        rect, "DOSizeDelta", end, duration, end,
        [](const RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); });
}

// Writes the whole colour, alpha included, so beside a DOFade on the same graphic the later write
// decides the alpha.
Tween DOColor(Graphic* graphic, const Color& end, float duration) {
    return Shortcut(
        graphic, "DOColor", end, duration, end, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween DOFade(Graphic* graphic, float end, float duration) {
    return Shortcut(
        graphic, "DOFade", end, duration, end, [](const Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            // The colour is read again at each write and only alpha replaced: (1, 0, 0, 1) at a
            // step of 0.25 becomes (1, 0, 0, 0.25).
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        });
}

// Overloads are told apart by pointer type, so a bare nullptr literal does not compile here.
Tween DOFade(CanvasGroup* group, float end, float duration) {
    return Shortcut(
        group, "DOFade", end, duration, end, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween DOFillAmount(Image* image, float end, float duration) {
    return Shortcut(
        image, "DOFillAmount", end, duration, end, [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

}  // namespace engine::Tweens
