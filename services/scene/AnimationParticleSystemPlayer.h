/*
 * Each event name is bound in Awake to the method of the same name, which forwards to the
 * referenced particle system. The three methods share one reference and one child flag, both read
 * at the moment of the call, so a later change to either applies from the next event on.
 */
#pragma once
// Plays, stops and pauses a particle system from animation events ("Play",
// "Stop", "Pause"), with or without its child systems.

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

namespace Brawnex {

class AnimationParticleSystemPlayer : public engine::MonoBehaviour,
                                      public engine::AnimationEventReceiver {
public:
    void Play() {
        // An unset reference makes the call do nothing, without a log; Stop and Pause follow the
        // same rule.
        if (engine::ParticleSystem* p = particleSystem.get()) p->Play(applyActionToChildren);
    }
    void Stop() {
        if (engine::ParticleSystem* p = particleSystem.get()) p->Stop(applyActionToChildren);
    }
    void Pause() {
        if (engine::ParticleSystem* p = particleSystem.get()) p->Pause(applyActionToChildren);
    }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("particleSystem", particleSystem);
        v("applyActionToChildren", applyActionToChildren);
    }

    engine::Ref<engine::ParticleSystem> particleSystem;
    bool applyActionToChildren = false;

protected:
    void Awake() override {
        RegisterAnimationEvent("Play", [this] { Play(); });
        RegisterAnimationEvent("Stop", [this] { Stop(); });
        RegisterAnimationEvent("Pause", [this] { Pause(); });
    }
};

}  // namespace Brawnex
