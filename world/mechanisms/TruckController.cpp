/*
 * Glides a truck between lane points with one tween on its rigidbody, and copies the result to the
 * visible transform in the physics step. A new point starts both the glide and the trap's drag,
 * and the glide's completion clears the drag. The wheels turn every frame, whether or not a glide
 * runs.
 */
#include "world/mechanisms/TruckController.h"

#include "engine/core/Time.h"

namespace Brawnex::World {

void TruckController::Construct(engine::Optional<Audio::AudioLibrary::Library> library) {
    if (const auto* l = library.Get().get()) environmentsSoundsLibrary = l->environmentsSoundsLibrary.shared();
}

void TruckController::Start() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !environmentsSoundsLibrary || !environmentsSoundsLibrary->truckMovementSound)
        return;
    source->SetClip(environmentsSoundsLibrary->truckMovementSound);
    source->SetLoop(true);
    source->Play();
}

void TruckController::SetMovePoint(engine::Transform* point) {
    // Setting the same point again must not restart a glide under way.
    if (point == movePoint.get()) return;
    movePoint = point;
    if (!point) return;
    ChangeMoveLine();
    SetIsCharacterMovements(true);
}

void TruckController::ChangeMoveLine() {
    // The old glide goes first, so two tweens never pull the body to different lanes. The new one
    // starts from wherever the body is now.
    KillTween(changeMoveLineTween);
    engine::Rigidbody* body = truckRigidbody.get();
    engine::Transform* point = movePoint.get();
    if (!body || !point) return;
    // The lambdas hold this Ref by value and test it at each step, in case the body is gone before
    // the tween ends.
    engine::Ref<engine::Rigidbody> ref(body);
    changeMoveLineTween =
        engine::Tween::To([ref] { return ref ? ref->position() : engine::Vector3{}; },
                          [ref](engine::Vector3 p) {
                              if (ref) ref->MovePosition(p);
                          },
                          point->position(), changeLineSpeedDuration)
            .SetEase(engine::Ease::Linear)
            .SetLink(this)
            .OnComplete([this] { SetIsCharacterMovements(false); });
}

void TruckController::SetIsCharacterMovements(bool value) {
    isCharacterMovements = value;
    Traps::MovementTrap* trap = movementTrap.get();
    if (!trap) return;
    const engine::Transform* point = movePoint.get();
    const engine::Transform* body = truck.get();
    // Worked out once per call and constant through the glide: 4 units to go with a factor of 0.5
    // gives a might of 2, which is the glide's own speed when it lasts 2 seconds.
    if (value && point && body)
        trap->SetDirectionMight((point->position() - body->position()) *
                                changeBridgePositionDuration);
    else
        trap->SetDirectionMight(engine::Vector3{});
}

void TruckController::FixedUpdate() {
    engine::Transform* body = truck.get();
    const engine::Rigidbody* rb = truckRigidbody.get();
    if (body && rb) body->SetPosition(rb->position());
}

void TruckController::Update() {
    // At 90 degrees a second a frame of 0.02 seconds turns the wheels 1.8 degrees. The direction
    // is not normalized, so its length scales the turn too.
    const engine::Vector3 turn =
        wheelRotationDirection * (wheelRotationSpeed * engine::Time::deltaTime());
    if (engine::Transform* w = frontWheels.get()) w->Rotate(turn);
    for (const auto& wheel : backWheels)
        if (engine::Transform* w = wheel.get()) w->Rotate(turn);
}

void TruckController::OnDestroy() {
    KillTween(changeMoveLineTween);
}

std::array<engine::Vector3, 2> TruckController::WayPoints() const {
    const engine::Transform* body = truck.get();
    const engine::Transform* point = movePoint.get();
    return {body ? body->position() : engine::Vector3{},
            point ? point->position() : engine::Vector3{}};
}

void TruckController::KillTween(engine::Tween& tween) {
    if (tween) tween.Kill();
}

}  // namespace Brawnex::World
