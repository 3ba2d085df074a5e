/*
 * Steers a tossed fighter to a target point, taking its control away for the flight and giving it
 * back at the end. Fly and Tick both lead to FlyRoutine, which either moves the fighter or
 * finishes through StopRoutine and then EndFlight. One flag tracks whether steps are running,
 * another whether a toss is reported as active.
 */
#include "fighters/toss/CharacterTossComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::Characters {

CharacterTossComponent::CharacterTossComponent(ICharacterEntity& characterEntity,
                                               engine::TickableManager& tickableManager)
    : characterEntity(characterEntity), tickableManager(tickableManager) {}

void CharacterTossComponent::DeInitialize() { StopRoutine(); }

void CharacterTossComponent::Fly(const engine::Vector3& to, const engine::Vector3& tossForce) {
    if (ICharacterConsciousEffectComponent* conscious =
            characterEntity.CharacterConsciousEffectComponent())
        conscious->SetUncontrollable();
    if (engine::Rigidbody* body = characterEntity.CharacterRigidbody())
        body->SetVelocity(body->velocity() + tossForce * body->mass());
    // Active before the first step, which may already end the flight.
    isTossActive = true;
    StartRoutine(to);
}

void CharacterTossComponent::StopFly() {
    // Before the first flight there is nothing to end, so control is not touched.
    if (!hasRoutine) return;
    StopRoutine();
    EndFlight();
}

void CharacterTossComponent::StartRoutine(const engine::Vector3& to) {
    target = to;
    flightTime = 0;
    hasRoutine = true;
    isRoutineRunning = true;
    // Registered before the first step: that step may already arrive and call StopRoutine, whose
    // removal must come after the adding, or ticks would go on after the flight.
    tickableManager.Add(*this);
    FlyRoutine(target);
}

void CharacterTossComponent::StopRoutine() {
    // Makes repeated stops harmless; the registry is asked to remove this object only while steps
    // run.
    if (!isRoutineRunning) return;
    isRoutineRunning = false;
    tickableManager.Remove(*this);
}

void CharacterTossComponent::Tick() {
    if (!isRoutineRunning) return;
    // Time is added before the step, so the first step, run from StartRoutine, sees 0.
    flightTime += engine::Time::deltaTime();
    FlyRoutine(target);
}

void CharacterTossComponent::FlyRoutine(const engine::Vector3& to) {
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    // A fighter that has lost its body cannot arrive, so the flight ends here and control returns.
    if (!body) {
        StopRoutine();
        EndFlight();
        return;
    }
    const engine::Vector3 position = body->transform()->position();
    const engine::Vector3 offset = to - position;
    // Height is left out of the arrival test: an offset of (0.1, 3, 0.1) measures about 0.14 and
    // counts as arrived, though the target is 3 metres higher. The movement below still uses the
    // full offset.
    const float horizontal = engine::Vector3(offset.x, 0.0f, offset.z).magnitude();
    if (horizontal < ARRIVAL_DISTANCE || flightTime >= MAX_FLIGHT_TIME) {
        StopRoutine();
        EndFlight();
        return;
    }
    if (ICharacterMotionComponent* motion = characterEntity.CharacterMotionComponent())
        motion->Move(offset.normalized());
}

void CharacterTossComponent::EndFlight() {
    if (ICharacterConsciousEffectComponent* conscious =
            characterEntity.CharacterConsciousEffectComponent())
        conscious->SetControllable();
    isTossActive = false;
}

}  // namespace Brawnex::Characters
