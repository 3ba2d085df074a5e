#pragma once
// A keyframed float curve evaluated by cubic Hermite interpolation between
// keys. Used by animation clips (one curve per animated property), by tweens as
// a custom ease, and by game code for authored response shapes (a roulette
// arrow's swing, a fan's ramp). Loadable from data through its Fields.

#include <string_view>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/anim/WrapMode.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time; keys at an already used time are dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::vector<Keyframe>(keys)) {}

    /// A straight line; a single key when both times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat tangents at both ends: slow start, slow end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// 0 without keys; the single key's value with one key.
    float Evaluate(float time) const;

    /// Inserts a key keeping the curve's shape (the tangent is the curve's slope
    /// there). Returns its index, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    /// Replaces key `index`, re-sorting; returns the key's new index, or -1
    /// (with an error) for a bad index or a time already used by another key.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

    /// Behaviour before the first key and after the last.
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    /// Time of the first and last key (0 without keys).
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    bool operator==(const AnimationCurve& o) const {
        return keys_ == o.keys_ && preWrapMode == o.preWrapMode && postWrapMode == o.postWrapMode;
    }

    template <class V>
    void Fields(V& v) {
        v("keys", keys_);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
        // Data may list keys in any order.
        Normalize();
    }

private:
    float EvaluateInRange(float time) const;
    float Slope(float time) const;
    void Normalize();

    std::vector<Keyframe> keys_;
};

}  // namespace engine
