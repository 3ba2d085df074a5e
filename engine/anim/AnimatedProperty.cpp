/*
 * Maps property names to binders that give an animation a getter and a setter on one target
 * object. `Register` adds entries to a shared table and `Bind` looks a name up, works out the axis
 * and lets the binder fill in the access pair.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

struct Entry {
    std::string axes;
    AnimatedProperty::Binder binder;
};

// Built on first call, so `Register` works even during static initialisation. `std::less<>` lets a
// `string_view` be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table = [] {
        std::map<std::string, Entry, std::less<>> t;
        t["GameObject.active"] = {"", [](GameObject& go, int, AnimatedPropertyAccess& a) {
                                      // The closures keep a `Ref` and test it on each call: with
                                      // the target gone, reading gives 0 and writing does nothing.
                                      const Ref<GameObject> target(&go);
                                      a.get = [target] {
                                          return target && target->activeSelf() ? 1.0f : 0.0f;
                                      };
                                      a.set = [target](float v) {
                                          // An animated value between 0 and 1 switches at the
                                          // middle; exactly 0.5 counts as off.
                                          const bool on = v > 0.5f;
                                          if (target && target->activeSelf() != on)
                                              target->SetActive(on);
                                      };
                                      return true;
                                  }};
        return t;
    }();
    return table;
}

}  // namespace

void AnimatedProperty::Register(std::string name, std::string axes, Binder binder) {
    // Registering a name again replaces its entry.
    Table()[std::move(name)] = {std::move(axes), std::move(binder)};
}

bool AnimatedProperty::Axes(std::string_view name, std::string& axes) {
    const auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return false;
    axes = it->second.axes;
    return true;
}

bool AnimatedProperty::Bind(GameObject& target, std::string_view property,
                            AnimatedPropertyAccess& access, bool& known) {
    const auto& table = Table();
    known = false;
    int axis = 0;
    auto it = table.find(property);
    if (it == table.end() || !it->second.axes.empty()) {
        // "<name>.<axis>" of a compound property.
        const size_t dot = property.rfind('.');
        // Exactly one character must follow the last dot. With "A.size" registered for axes "xy",
        // "A.size.y" gives axis 1, while "A.size" alone or "A.size.z" is refused.
        if (dot == std::string_view::npos || dot + 2 != property.size()) return false;
        it = table.find(property.substr(0, dot));
        if (it == table.end()) return false;
        const size_t at = it->second.axes.find(property.back());
        if (at == std::string::npos) return false;
        axis = static_cast<int>(at);
    }
    // Set before the binder runs, so a caller can tell an unknown name from a known property that
    // this target could not bind.
    known = true;
    return it->second.binder(target, axis, access) && access.get && access.set;
}

}  // namespace engine
