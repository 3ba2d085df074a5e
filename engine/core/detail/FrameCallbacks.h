#pragma once
// Which frame callbacks (FixedUpdate, Update, LateUpdate) a behaviour class
// overrides, worked out at compile time where the class is known
// (AddComponent, component factories), so the loop calls only those.

#include <cstdint>
#include <type_traits>

namespace engine {

class MonoBehaviour;

namespace detail {

inline constexpr uint8_t kCallsFixedUpdate = 1;
inline constexpr uint8_t kCallsUpdate = 2;
inline constexpr uint8_t kCallsLateUpdate = 4;
inline constexpr uint8_t kCallsAll = 7;

/// A callback whose member pointer cannot be formed here (a private
/// override) counts as overridden.
template <class T>
constexpr uint8_t FrameCallbacksOf() {
    if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
        return 0;
    } else {
        using Plain = void (MonoBehaviour::*)();
        uint8_t mask = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; })
            mask |= kCallsFixedUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; })
            mask |= kCallsUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; })
            mask |= kCallsLateUpdate;
        return mask;
    }
}

}  // namespace detail
}  // namespace engine
