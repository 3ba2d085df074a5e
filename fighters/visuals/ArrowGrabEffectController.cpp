/*
 * Drives a charge arrow's fill and pose. Start captures the pose and makes the private material
 * that SetProgress writes to, and Update rebuilds the pose from those captured values each frame.
 */
#include "fighters/visuals/ArrowGrabEffectController.h"

#include <cmath>

namespace Brawnex::Characters {

void ArrowGrabEffectController::SetProgress(float value) {
    progress = value;
    // With bounds -1 and 1, a value of 0.25 writes -1 + 2 x 0.25 = -0.5. The value is not clamped.
    if (createdMaterial)
        createdMaterial->SetFloat(shaderProgressPropertyName,
                                  bottomBound + std::fabs(topBound - bottomBound) * value);
}

void ArrowGrabEffectController::SetIsEnabled(bool value) {
    isEnabled = value;
    if (engine::GameObject* root = grabArrowVisualRoot.get()) root->SetActive(value);
}

void ArrowGrabEffectController::Start() {
    if (effectMaterial) {
        // Copied so that progress written here does not alter the shared source material.
        createdMaterial = std::make_shared<engine::Material>(*effectMaterial);
        if (engine::SpriteRenderer* sprite = arrowSpriteRenderer.get())
            sprite->SetMaterial(createdMaterial);
    }
    engine::Transform* own = transform();
    const engine::Transform* sample = sampleYPositionTarget.get();
    // An arrow at y 0.1 with its sample at y 1 stores -0.9; when the sample rises to 2, Update
    // puts the arrow at 1.1.
    heightOffset = own->position().y - (sample ? sample->position().y : 0.0f);
    startEulerAnglesX = own->eulerAngles().x;
    startLocalPosition = own->localPosition();
    startLocalEulerAngles = own->localEulerAngles();
    SetIsEnabled(false);
}

void ArrowGrabEffectController::Update() {
    engine::Transform* own = transform();
    // The local position is restored first, so x and z follow the parent afresh before the world
    // height is overridden.
    own->SetLocalPosition(startLocalPosition);
    const engine::Transform* sample = sampleYPositionTarget.get();
    const engine::Vector3 at = own->position();
    own->SetPosition({at.x, (sample ? sample->position().y : 0.0f) + heightOffset, at.z});
    // Same order for rotation: the parent's turn comes through, then only the world x angle is
    // pinned.
    own->SetLocalEulerAngles(startLocalEulerAngles);
    const engine::Vector3 angles = own->eulerAngles();
    own->SetEulerAngles({startEulerAnglesX, angles.y, angles.z});
}

}  // namespace Brawnex::Characters
