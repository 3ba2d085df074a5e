#pragma once
// The roulette wheel's pointer: it swings aside as each pin of the reel passes
// its interact point, plays a tick and a burst of particles once per pin at
// the height of the swing, and falls back to rest between pins. The reel hands
// it each approaching pin (SetupCurrentPin).

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "services/audio/SoundType.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class RouletteArrow : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(UiSoundManager& uiSoundManager);

    engine::Transform* InteractPointTransform() const { return interactPoint.get(); }
    /// The pin the arrow reacts to from now on.
    void SetupCurrentPin(engine::Transform* pin) { currentPin = pin; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("interactPoint", interactPoint);
        v("rotationCurve", rotationCurve);
        v("interactDistance", interactDistance);
        v("idleBackSpeed", idleBackSpeed);
        v("angularLimit", angularLimit);
        v("minRotationForInteractAction", minRotationForInteractAction);
        v("maxRotationForInteractAction", maxRotationForInteractAction);
        v("interactParticleSystem", interactParticleSystem);
        v("arrowSoundType", arrowSoundType);
    }

    engine::Ref<engine::Transform> interactPoint;
    /// The swing over 0 (pin at interactDistance) .. 1 (pin at the interact point).
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// World units along x before the interact point at which a pin starts pushing.
    float interactDistance = 1.0f;
    /// Fraction per second of the way back to rest.
    float idleBackSpeed = 10.0f;
    /// Degrees of the full swing.
    float angularLimit = 35.0f;
    /// The swing (degrees, absolute) within which a pin plays its tick.
    float minRotationForInteractAction = 25.0f;
    float maxRotationForInteractAction = 35.0f;
    engine::Ref<engine::ParticleSystem> interactParticleSystem;
    Audio::SoundType arrowSoundType = Audio::SoundType::None;

private:
    engine::Ref<engine::Transform> currentPin;
    engine::Ref<engine::Transform> lastInteractedPin;
    UiSoundManager* uiSoundManager = nullptr;
};

}  // namespace Brawnex::UI
