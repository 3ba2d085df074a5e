/*
 * Binds named properties to live components for animation. Each registered callback looks up its
 * component on the given object and, when found, fills in a getter and a setter for one float; it
 * returns false when the component is absent. Colours and vectors are animated one axis at a time,
 * by reading the whole value, changing one member and writing it back.
 */
#include "engine/ui/UiAnimatedProperties.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A single float of component T: `get` reads it, `set` writes it.
template <class T, class Get, class Set>
void RegisterFloat(const char* name, Get get, Set set) {
    AnimatedProperty::Register(name, "", [get, set](GameObject& go, int, AnimatedPropertyAccess& a) {
        const Ref<T> target(go.GetComponent<T>());
        if (!target) return false;
        // The closures outlive this call, so they hold a Ref and check it each time: once the
        // component is gone, reading gives 0 and writing does nothing.
        a.get = [target, get] { return target ? get(*target) : 0.0f; };
        a.set = [target, set](float v) {
            if (T* t = target.get()) set(*t, v);
        };
        return true;
    });
}

// One member (by axis) of a compound value V of component T.
template <class T, class V, class Get, class Set>
void RegisterCompound(const char* name, const char* axes, Get get, Set set) {
    AnimatedProperty::Register(
        name, axes, [get, set](GameObject& go, int axis, AnimatedPropertyAccess& a) {
            const Ref<T> target(go.GetComponent<T>());
            if (!target) return false;
            const int i = axis;
            a.get = [target, get, i] { return target ? get(*target)[i] : 0.0f; };
            a.set = [target, get, set, i](float v) {
                T* t = target.get();
                if (!t) return;
                // Reads the current value on every write, so the other axes keep theirs: with
                // colour (1, 0, 0, 1), writing 0.5 at index 3 gives (1, 0, 0, 0.5).
                V value = get(*t);
                // An equal value skips the component's setter altogether.
                if (value[i] == v) return;
                value[i] = v;
                set(*t, value);
            };
            return true;
        });
}

}  // namespace

void RegisterUiAnimatedProperties() {
    RegisterFloat<CanvasGroup>(
        "CanvasGroup.alpha", [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
    RegisterFloat<Image>(
        "Image.fillAmount", [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
    RegisterCompound<Graphic, Color>(
        "Graphic.color", "rgba", [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); });
    RegisterCompound<RectTransform, Vector2>(
        "RectTransform.anchoredPosition", "xy",
        [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
    RegisterCompound<RectTransform, Vector2>(
        "RectTransform.sizeDelta", "xy", [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

}  // namespace engine
