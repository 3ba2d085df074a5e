/*
 * Sends a train along a straight line again and again, with sounds. Start waits, then
 * TimeBetweenTrains and TrainMove schedule each other through activeTween, which holds either the
 * current pause or the current run. The signal has its own tween because it sounds during a run.
 * While isTrainMoving is set, FixedUpdate also gives the rigidbody a velocity.
 */
#include "world/mechanisms/TrainController.h"

#include "engine/tween/Tweens.h"

namespace Brawnex::World {

void TrainController::Construct(engine::Optional<Audio::AudioLibrary::Library> library) {
    // Without a library soundLibrary stays empty, and Start leaves the sources' clips as they are.
    if (const auto* l = library.Get().get()) soundLibrary = l->environmentsSoundsLibrary.shared();
}

void TrainController::Start() {
    if (soundLibrary) {
        if (engine::AudioSource* move = moveSoundSource.get()) {
            move->SetClip(soundLibrary->metroTrainMove);
            move->SetLoop(true);
        }
        if (engine::AudioSource* signal = signalSoundSource.get()) {
            signal->SetClip(soundLibrary->metroTrainAppear);
            signal->SetLoop(false);
        }
    }
    // The normal pause follows this delay: with 5 and 20 seconds the first train leaves after 25.
    activeTween = engine::Tween::DelayedCall(startDelayTime, [this] { TimeBetweenTrains(); })
                      .SetLink(this);
}

void TrainController::TimeBetweenTrains() {
    activeTween.Kill();
    isTrainMoving = false;
    SetMoveSoundStatus(false);
    activeTween = engine::Tween::DelayedCall(timeBetweenTrains, [this] { TrainMove(); })
                      .SetLink(this);
}

void TrainController::TrainMove() {
    activeTween.Kill();
    isTrainMoving = true;
    engine::Transform* body = train.get();
    // Ends the cycle if a part is missing: the old tween is gone and no next one is scheduled.
    if (!body || !startPosition || !endPosition) return;
    // Back to the start before the tween is made, since the move begins from the current position.
    body->SetPosition(startPosition->position());
    SetMoveSoundStatus(true);
    // Drops a signal still pending from the previous run.
    signalTween.Kill();
    signalTween = engine::Tween::DelayedCall(trainSignalDelay, [this] {
                      if (engine::AudioSource* signal = signalSoundSource.get())
                          if (signal->clip()) signal->Play();
                  }).SetLink(this);
    activeTween = engine::Tweens::DOMove(body, endPosition->position(), moveDuration)
                      .SetEase(engine::Ease::Linear)
                      .SetLink(this)
                      .OnComplete([this] { TimeBetweenTrains(); });
}

void TrainController::FixedUpdate() {
    if (!isTrainMoving) return;
    if (engine::Rigidbody* body = trainRigidbody.get())
        body->SetVelocity(movementVector * moveDuration);
}

void TrainController::SetMoveSoundStatus(bool on) {
    engine::AudioSource* move = moveSoundSource.get();
    if (!move) return;
    if (!on)
        move->Stop();
    else if (move->clip())
        move->Play();
}

void TrainController::OnDestroy() {
    if (engine::AudioSource* signal = signalSoundSource.get()) signal->Stop();
    SetMoveSoundStatus(false);
    activeTween.Kill();
    signalTween.Kill();
}

}  // namespace Brawnex::World
