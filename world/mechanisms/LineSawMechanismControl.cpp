/*
 * Adds sparks and a switched-on kill trap to the base class's shuttle between A and B, running the
 * base step first in each override and then setting the particle systems.
 */
#include "world/mechanisms/LineSawMechanismControl.h"

namespace Brawnex::World {

void LineSawMechanismControl::WorkOnStart() {
    TrapMovementMechanismControl::WorkOnStart();
    // None of the overrides here switches the trap off again, so the blade also kills while it
    // waits.
    if (Traps::KillTrap* trap = killTrap.get()) trap->SetTrapEnabled(true);
    if (engine::ParticleSystem* a = sparksToA.get()) a->Stop(true);
}

void LineSawMechanismControl::IdlePositionAAction() {
    TrapMovementMechanismControl::IdlePositionAAction();
    if (engine::ParticleSystem* a = sparksToA.get()) a->Play(false);
    if (engine::ParticleSystem* b = sparksToB.get()) b->Play(true);
}

// Runs as the wait at B ends: the blade heads for A, so the B-ward sparks stay off.
void LineSawMechanismControl::IdlePositionBAction() {
    TrapMovementMechanismControl::IdlePositionBAction();
    if (engine::ParticleSystem* a = sparksToA.get()) a->Play(true);
    if (engine::ParticleSystem* b = sparksToB.get()) b->Stop(true);
}

void LineSawMechanismControl::MoveToPositionAAction() {
    TrapMovementMechanismControl::MoveToPositionAAction();
    // The blade has arrived and now waits, so both directions go dark.
    StopSparks();
}

void LineSawMechanismControl::MoveToPositionBAction() {
    TrapMovementMechanismControl::MoveToPositionBAction();
    StopSparks();
}

void LineSawMechanismControl::StopSparks() {
    if (engine::ParticleSystem* a = sparksToA.get()) a->Stop(true);
    if (engine::ParticleSystem* b = sparksToB.get()) b->Stop(true);
}

}  // namespace Brawnex::World
