/*
 * Switches on the traps and blades at the start, then turns the blades every frame.
 */
#include "world/traps/FanController.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Brawnex::Traps {

void FanController::Start() {
    if (KillTrap* trap = killTrap.get()) trap->SetTrapEnabled(true);
    fanBladesCurrentRotationSpeed = fanBladesRotationSpeed;
    EnableMagneticCollider();
    // Runs last, so an override finds the speed set and the traps already on.
    InitializeFan();
}

void FanController::EnableMagneticCollider() {
    if (MagneticsTrap* trap = magneticsTrap.get())
        if (engine::Collider* volume = trap->TrapCollider()) volume->SetEnabled(true);
}

void FanController::Update() {
    // With axes (0, 0, 360), speed 1 and a 0.02 s frame, the step is 7.2 degrees about z.
    const engine::Vector3 step =
        bladesRotationAxes * (fanBladesCurrentRotationSpeed * engine::Time::deltaTime());
    for (const auto& ref : fanBladesTransforms)
        if (engine::Transform* blade = ref.get()) blade->Rotate(step, engine::Space::Self);
}

}  // namespace Brawnex::Traps
