/*
 * Switches three tail renderers between looks. One flag gates the methods that can show a tail,
 * while hiding works regardless of it.
 */
#include "fighters/visuals/CharacterTailsController.h"

namespace Brawnex::Characters {

void CharacterTailsController::Show(engine::Renderer* renderer, bool visible) {
    // Unassigned renderers are skipped, so callers need not check.
    if (renderer) renderer->SetEnabled(visible);
}

void CharacterTailsController::SetTailsVisualizeStatus(bool value) {
    isVisualizeTails = value;
    // Turning the flag on shows nothing by itself; a tail appears with the next call that sets a
    // look.
    if (!value) DisableAllTails();
}

void CharacterTailsController::DisableAllTails() {
    Show(tailHolderMesh.get(), false);
    Show(physicsElementMesh.get(), false);
    Show(visualElementMesh.get(), false);
}

void CharacterTailsController::SetVisiblePhysicsTail() {
    if (!isVisualizeTails) return;
    Show(tailHolderMesh.get(), true);
    Show(physicsElementMesh.get(), usePhyshicalTail);
    Show(visualElementMesh.get(), !usePhyshicalTail);
}

void CharacterTailsController::SetVisibleDecorationTail() {
    if (!isVisualizeTails) return;
    Show(tailHolderMesh.get(), true);
    Show(visualElementMesh.get(), true);
    Show(physicsElementMesh.get(), false);
}

void CharacterTailsController::SetCharacterTaken(engine::Transform* /*tailTargetTransform*/) {
    Show(visualElementMesh.get(), false);
}

void CharacterTailsController::SetCharacterDrop() {
    // With the physics tail in use this hides the decoration mesh; without it, the mesh returns if
    // tails are enabled.
    Show(visualElementMesh.get(), !usePhyshicalTail && isVisualizeTails);
}

}  // namespace Brawnex::Characters
