#pragma once
// One joint limit: the angle in degrees (angular limits) or the distance in
// metres (the linear limit), how much a body bounces off it (0..1), and the
// distance before the limit at which it starts acting (kept for data; the
// solver acts on the limit itself).

namespace engine {

struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("limit", limit);
        v("bounciness", bounciness);
        v("contactDistance", contactDistance);
    }
};

}  // namespace engine
