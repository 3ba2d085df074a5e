#pragma once
// Component properties that clips animate besides the transform's: a clip
// curve names "<Component>.<property>" (one float, such as "CanvasGroup.alpha")
// or "<Component>.<property>.<axis>" (one member of a compound value, such as
// "Graphic.color.a" or "RectTransform.sizeDelta.x"). The module that owns a
// component registers how to read and write each of its properties; the
// animator binds a curve to the component found on the object its path names,
// reads the value there as the default, and writes the sampled value every
// update, blended as transform curves are.
//
// Built in: "GameObject.active" (on when the sampled value is above 0.5; keys
// are best "constant"). The UI registers "CanvasGroup.alpha",
// "Graphic.color" (r, g, b, a), "RectTransform.anchoredPosition" (x, y),
// "RectTransform.sizeDelta" (x, y) and "Image.fillAmount"
// (engine/ui/RegisterUiComponents.cpp).
//
// The table is filled at type registration, before any scene loads, and read
// on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct AnimatedPropertyAccess {
    std::function<float()> get;
    std::function<void(float)> set;
};

class AnimatedProperty {
public:
    /// Finds the property's component on `target` and fills `access` for one
    /// axis (0 for a single float); false when `target` has no such component.
    using Binder = std::function<bool(GameObject& target, int axis, AnimatedPropertyAccess& access)>;

    /// Registers (or replaces) a property. `axes` names the members of a
    /// compound value in clip key order ("rgba", "xy"); empty for one float.
    static void Register(std::string name, std::string axes, Binder binder);

    /// The axis letters of a compound property ("xy"), empty for a single
    /// float; false when no such property is registered.
    static bool Axes(std::string_view name, std::string& axes);

    /// Binds "Graphic.color.a", "CanvasGroup.alpha"... on `target`. False
    /// when the name is not a registered property or `target` lacks the
    /// component; `known` tells the two apart.
    static bool Bind(GameObject& target, std::string_view property, AnimatedPropertyAccess& access,
                     bool& known);
};

}  // namespace engine
