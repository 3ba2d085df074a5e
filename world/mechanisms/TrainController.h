#pragma once
// TrainController: the metro train. After startDelayTime it waits
// timeBetweenTrains, then runs from startPosition to endPosition in
// moveDuration seconds (its signal sounding trainSignalDelay seconds in), and
// waits again: the first train leaves after startDelayTime +
// timeBetweenTrains. The waits ignore the time scale. Main thread only.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "world/contracts/audio/AudioLibrary.h"

namespace Brawnex::World {

class TrainController final : public engine::MonoBehaviour {
public:
    /// Inject method: the arena sounds (optional; without them the train is silent).
    void Construct(engine::Optional<Audio::AudioLibrary::Library> library);

    /// Sets the sounds up; the pause comes after startDelayTime.
    void Start() override;
    /// While the train runs: its body's velocity = movementVector x moveDuration.
    void FixedUpdate() override;
    /// Stops both sounds and the pending wait or run.
    void OnDestroy() override;

    /// The pause between trains.
    void TimeBetweenTrains();
    /// One run.
    void TrainMove();
    void SetMoveSoundStatus(bool on);
    bool IsTrainMoving() const { return isTrainMoving; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("train", train);
        v("trainRigidbody", trainRigidbody);
        v("startPosition", startPosition);
        v("endPosition", endPosition);
        v("movementVector", movementVector);
        v("moveDuration", moveDuration);
        v("timeBetweenTrains", timeBetweenTrains);
        v("startDelayTime", startDelayTime);
        v("trainSignalDelay", trainSignalDelay);
        v("moveSoundSource", moveSoundSource);
        v("signalSoundSource", signalSoundSource);
    }

    engine::Ref<engine::Transform> train;
    engine::Ref<engine::Rigidbody> trainRigidbody;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    engine::Vector3 movementVector;
    /// Seconds: a run, the pause between runs, the wait before the first
    /// pause, the signal's delay into a run.
    float moveDuration = 2.0f;
    float timeBetweenTrains = 10.0f;
    float startDelayTime = 0.0f;
    float trainSignalDelay = 0.0f;
    engine::Ref<engine::AudioSource> moveSoundSource;
    engine::Ref<engine::AudioSource> signalSoundSource;

private:
    engine::Tween activeTween;
    engine::Tween signalTween;
    bool isTrainMoving = false;
    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> soundLibrary;
};

}  // namespace Brawnex::World
