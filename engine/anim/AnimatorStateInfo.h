#pragma once
// What an animator layer is playing: the state's hashes, its normalized time
// (whole part = completed loops) and length. Returned by
// Animator::GetCurrentAnimatorStateInfo and passed to state behaviours.

#include <string_view>

#include "engine/anim/AnimatorHash.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // of "<layer>.<state>"
    int shortNameHash = 0;  // of "<state>"
    int tagHash = 0;
    /// Keeps growing past 1 (2.5 = half-way through the third pass).
    float normalizedTime = 0.0f;
    /// Seconds one pass takes at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    /// Matches the short name or the full path "<layer>.<state>".
    bool IsName(std::string_view name) const {
        const int h = AnimatorHash(name);
        return h == fullPathHash || h == shortNameHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

/// Progress of a layer's running transition.
struct AnimatorTransitionInfo {
    float normalizedTime = 0.0f;  // 0..1 through the blend
    float duration = 0.0f;        // seconds
    bool anyState = false;
};

}  // namespace engine
