#pragma once
// Which frame callbacks (FixedUpdate, Update, LateUpdate) and physics
// callbacks (trigger and collision messages) a behaviour class overrides,
// worked out at compile time where the class is known (AddComponent,
// component factories), so the loop calls only those and the physics module
// builds messages only for objects that hear them.

#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
class Collision;
class MonoBehaviour;

namespace detail {

inline constexpr uint8_t kCallsFixedUpdate = 1;
inline constexpr uint8_t kCallsUpdate = 2;
inline constexpr uint8_t kCallsLateUpdate = 4;
inline constexpr uint8_t kCallsTriggers = 8;     // OnTriggerEnter/Stay/Exit
inline constexpr uint8_t kCallsCollisions = 16;  // OnCollisionEnter/Stay/Exit
inline constexpr uint8_t kCallsAll = 31;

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
        using OnTrigger = void (MonoBehaviour::*)(Collider&);
        if constexpr (
            !requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>; } ||
            !requires { requires std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>; } ||
            !requires { requires std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>; })
            mask |= kCallsTriggers;
        using OnCollision = void (MonoBehaviour::*)(const Collision&);
        if constexpr (
            !requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>; } ||
            !requires { requires std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>; } ||
            !requires { requires std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>; })
            mask |= kCallsCollisions;
        return mask;
    }
}

}  // namespace detail
}  // namespace engine
