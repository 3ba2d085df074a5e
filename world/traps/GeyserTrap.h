#pragma once
// GeyserTrap: a magnetic trap that erupts on a fixed rhythm. The cycle length
// is drawn once from [minTimeToActivate, maxTimeToActivate]; each cycle waits,
// plays the prepare effect for prepareTimeDuration, then erupts for activeTime:
// the stream plays, every fighter inside is knocked out, and everything is
// pulled toward the centre with full vertical force and a random horizontal
// sway; then it calms down (might 0). Main thread.

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "world/traps/MagneticsTrap.h"

namespace Brawnex::Traps {

class GeyserTrap final : public MagneticsTrap {
public:
    /// The magnetic trap's start step, then the eruption cycle.
    void Start() override;
    void OnDestroy() override;

    /// What the cycle does at its two moments (the cycle calls them).
    void Erupt();
    void CalmDown();
    /// The cycle's length drawn at the start step (s).
    float CycleTime() const { return cycleTime_; }

    template <class V>
    void Fields(V& v) {
        MagneticsTrap::Fields(v);
        v("minTimeToActivate", minTimeToActivate);
        v("maxTimeToActivate", maxTimeToActivate);
        v("prepareTimeDuration", prepareTimeDuration);
        v("activeTime", activeTime);
        v("targetMagneticMight", targetMagneticMight);
        v("streamEffect", streamEffect);
        v("prepareEffect", prepareEffect);
        v("horizontalAxesOffset", horizontalAxesOffset);
    }

    /// Bounds of the cycle's length (s); at least prepareTimeDuration.
    float minTimeToActivate = 4.0f;
    float maxTimeToActivate = 6.0f;
    /// How long the prepare effect plays before an eruption (s).
    float prepareTimeDuration = 1.0f;
    /// How long an eruption lasts (s).
    float activeTime = 1.5f;
    /// The might while erupting.
    float targetMagneticMight = 1.0f;
    engine::Ref<engine::ParticleSystem> streamEffect;
    engine::Ref<engine::ParticleSystem> prepareEffect;
    /// Largest horizontal axis factor of an eruption (either way).
    float horizontalAxesOffset = 0.2f;

private:
    engine::Sequence sequence;
    float cycleTime_ = 0.0f;
};

}  // namespace Brawnex::Traps
