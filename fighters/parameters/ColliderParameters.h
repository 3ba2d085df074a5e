#pragma once
// The fighter's damage-collider tuning, bound from the game settings: the
// least impact magnitudes of the body parts that count as hits.

namespace Brawnex::Characters {

struct ColliderParameters {
    int torsoMinimalMagnitude = 0;
    int breastMinimalMagnitude = 0;
    int neckMinimalMagnitude = 0;
    int headMinimalMagnitude = 0;
    int armMinimalMagnitude = 0;
    float armImpulseMultiplier = 0;

    int TorsoMinimalMagnitude() const { return torsoMinimalMagnitude; }
    int BreastMinimalMagnitude() const { return breastMinimalMagnitude; }
    int NeckMinimalMagnitude() const { return neckMinimalMagnitude; }
    int HeadMinimalMagnitude() const { return headMinimalMagnitude; }
    int ArmMinimalMagnitude() const { return armMinimalMagnitude; }
    float ArmImpulseMultiplier() const { return armImpulseMultiplier; }

    template <class V>
    void Fields(V& v) {
        v("torsoMinimalMagnitude", torsoMinimalMagnitude);
        v("breastMinimalMagnitude", breastMinimalMagnitude);
        v("neckMinimalMagnitude", neckMinimalMagnitude);
        v("headMinimalMagnitude", headMinimalMagnitude);
        v("armMinimalMagnitude", armMinimalMagnitude);
        v("armImpulseMultiplier", armImpulseMultiplier);
    }
};

}  // namespace Brawnex::Characters
