/*
 * Steers the shark through a hop by giving the motion component a fresh direction on each step.
 * Fly stores the target and height factor, joins the tickable manager and takes the first step;
 * Tick then adds the frame time and steps again until FlyRoutine ends the hop. The coast states
 * read IsTossActive to choose between air and ground handling.
 */
#include "ai/shark/SharkCharacterTossComponent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"

namespace Brawnex::AI {

namespace {
float Horizontal(const engine::Vector3& from, const engine::Vector3& to) {
    return engine::Vector3(to.x - from.x, 0.0f, to.z - from.z).magnitude();
}
}  // namespace

SharkCharacterTossComponent::SharkCharacterTossComponent(Characters::ICharacterEntity& entity,
                                                         engine::TickableManager& tickables,
                                                         const SharkParameters& parameters)
    : characterEntity(entity), tickableManager(tickables), sharkParameters(parameters) {}

SharkCharacterTossComponent::~SharkCharacterTossComponent() { StopRoutine(); }

void SharkCharacterTossComponent::Fly(const engine::Vector3& to,
                                      const engine::Vector3& tossForce) {
    force = tossForce.y;
    target_ = to;
    flightTime_ = 0.0f;
    isFirstStep_ = true;
    // Set before the first step, because FlyRoutine may end the hop at once and must have the last
    // word on this flag.
    isTossActive = true;
    // A hop that replaces a running one is already registered, so it is not added twice.
    if (!isTicking_) {
        isTicking_ = true;
        tickableManager.Add(*this);
    }
    FlyRoutine();
}

void SharkCharacterTossComponent::StopFly() {
    StopRoutine();
    isTossActive = false;
}

void SharkCharacterTossComponent::Tick() {
    if (!isTicking_) return;
    flightTime_ += engine::Time::deltaTime();
    FlyRoutine();
}

void SharkCharacterTossComponent::FlyRoutine() {
    engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    if (!body) {
        StopFly();
        return;
    }
    const engine::Vector3 position = body->position();
    const float a = Horizontal(position, target_);
    if (isFirstStep_) {
        startDistance_ = a;
        isFirstStep_ = false;
    }
    if (a < kDistanceThreshold || flightTime_ >= kMaxFlightTime) {
        StopFly();
        return;
    }
    // The landing test above has already returned for distances under 0.3, so startDistance_ is
    // not zero here. With a start of 4 m and 1 m left, the curve is read at 0.75.
    const float h = sharkParameters.JumpCurve.Evaluate(1.0f - a / startDistance_);
    if (Characters::ICharacterMotionComponent* motion = characterEntity.CharacterMotionComponent())
        motion->Move(engine::Vector3(target_.x - position.x, target_.y - position.y + h * force,
                                     target_.z - position.z)
                         .normalized());
}

void SharkCharacterTossComponent::StopRoutine() {
    if (!isTicking_) return;
    isTicking_ = false;
    tickableManager.Remove(*this);
}

}  // namespace Brawnex::AI
