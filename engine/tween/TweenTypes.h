#pragma once
// Small vocabulary types of the tween module: loop and update kinds, rotation
// modes, callbacks and tween ids.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/reflect/EnumNames.h"

namespace engine {

/// What a tween does at the end of each repetition.
enum class LoopType : int {
    Restart = 0,      // jump back to the start
    Yoyo = 1,         // play the next repetition backwards
    Incremental = 2,  // continue from the end: each repetition adds the change again
};

/// When the runner advances a tween.
enum class UpdateType : int {
    Normal = 0,  // once per frame, in the Tweens phase
    Late = 1,    // once per frame, after every Normal tween of the frame
    Fixed = 2,   // once per physics step, after the step's collision callbacks
};

/// How an Euler-angle rotation tween reaches its end angles.
enum class RotateMode : int {
    Fast = 0,           // each angle the shortest way round (never more than 180 degrees)
    FastBeyond360 = 1,  // the full difference of the angles: 0 to 720 turns twice
    WorldAxisAdd = 2,   // the end angles are added to the start rotation about world axes
    LocalAxisAdd = 3,   // the end angles are added to the start rotation about local axes
};

using TweenCallback = std::function<void()>;

/// A tween's id for KillById and friends: empty, an integer (enums convert to
/// their number) or a string. Ids compare by kind and value.
class TweenId {
public:
    TweenId() = default;
    template <std::integral I>
    requires(!std::same_as<I, bool>) TweenId(I value) : value_(static_cast<int64_t>(value)) {}
    template <class E>
    requires std::is_enum_v<E> TweenId(E value) : value_(static_cast<int64_t>(value)) {}
    TweenId(std::string value) : value_(std::move(value)) {}
    TweenId(const char* value) : value_(std::string(value ? value : "")) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int64_t, std::string> value_;
};

}  // namespace engine
