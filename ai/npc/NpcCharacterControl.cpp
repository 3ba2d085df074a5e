/*
 * Takes an NPC's owned components through their start and stop, disposes of its sub-container and
 * copies a rigidbody's pose into the control.
 */
#include "ai/npc/NpcCharacterControl.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::AI {

void NpcCharacterControl::ReleaseSubContainer() {
    // Moved out of the member first, so a repeated call finds nothing left to dispose of.
    if (auto container = std::move(subContainer_)) container->Dispose();
}

void NpcCharacterControl::InitializeComponents() {
    for (const auto& component : ownedComponents_)
        if (component) component->Initialize();
    componentsInitialized_ = true;
}

void NpcCharacterControl::DeInitializeComponents() {
    if (!componentsInitialized_) return;
    // Cleared before the loop, so a call made again from a component's DeInitialize returns at
    // once.
    componentsInitialized_ = false;
    for (const auto& component : ownedComponents_)
        if (component) component->DeInitialize();
}

void NpcCharacterControl::CachePoseOf(const engine::Rigidbody* body) {
    if (!body) return;
    const engine::Transform* t = body->transform();
    SetPosition(t->position());
    SetRotation(t->eulerAngles());
    SetRightDirection(t->right());
    SetForwardDirection(t->forward());
}

}  // namespace Brawnex::AI
