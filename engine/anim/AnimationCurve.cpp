/*
 * Holds a float curve as keys in strictly rising time order and evaluates it. Evaluate first
 * brings a time outside the keys back into range as the wrap mode asks, then EvaluateInRange finds
 * the two surrounding keys by binary search and Hermite blends them. Both the search and the blend
 * depend on the key order, which Normalize sets up for whole lists and AddKey keeps for single
 * insertions.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Tangents are slopes per unit of time, so they are scaled by dt to fit the 0 to 1 range of s.
// From (0, 0) to (2, 10) with flat tangents, time 1 gives s = 0.5, both values weigh 0.5 and the
// result is 5.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k0.value;
    // A stepped segment; an infinite tangent in the polynomial would give infinity or NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
           (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Normalize();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would make the slope below divide by zero.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::Normalize() {
    // The stable sort followed by unique keeps the first given of several keys at one time.
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
    keys_.erase(std::unique(keys_.begin(), keys_.end(),
                            [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
                keys_.end());
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Normalize();
}

float AnimationCurve::EvaluateInRange(float time) const {
    // Needs at least one key. These two tests also guarantee that the search below lands between
    // two keys, so both next - 1 and next exist.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float span = end - start;
    const WrapMode mode =
        time < start ? preWrapMode : (time > end ? postWrapMode : WrapMode::Clamp);
    // With keys from 1 to 3 and Loop, time 3.5 becomes 1 + Repeat(2.5, 2) = 1.5. An infinite time
    // is not wrapped and gets the value of the nearer end key.
    if (span > 0.0f && std::isfinite(time)) {
        if (mode == WrapMode::Loop) time = start + Mathf::Repeat(time - start, span);
        if (mode == WrapMode::PingPong) time = start + Mathf::PingPong(time - start, span);
    }
    return EvaluateInRange(time);
}

float AnimationCurve::Slope(float time) const {
    if (keys_.size() < 2 || time <= StartTime() || time >= EndTime()) return 0.0f;
    // A central difference whose step grows with the curve: 0.001 for a curve 10 long, and never
    // below 0.0001.
    const float h = std::max(1e-4f, (EndTime() - StartTime()) * 1e-4f);
    return (EvaluateInRange(time + h) - EvaluateInRange(time - h)) / (2.0f * h);
}

int AnimationCurve::AddKey(float time, float value) {
    const float slope = Slope(time);
    return AddKey(Keyframe(time, value, slope, slope));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto pos = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (pos != keys_.end() && pos->time == key.time) return -1;
    const auto index = pos - keys_.begin();
    keys_.insert(pos, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.MoveKey: key index " + std::to_string(index) +
                        " is out of range");
        return -1;
    }
    // Checked before the old key is erased, because AddKey would refuse the taken time and the key
    // would be lost.
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) {
            Debug::LogError("AnimationCurve.MoveKey: another key already sits at that time");
            return -1;
        }
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.RemoveKey: key index " + std::to_string(index) +
                        " is out of range");
        return;
    }
    keys_.erase(keys_.begin() + index);
}

}  // namespace engine
