/*
 * Keeps one weapon's marker in step with the weapon every LateUpdate. Two separate switches hide
 * it: visualRoot goes off while the weapon is taken, and MarkerPlacement::Place turns the canvas
 * off by distance or when the weapon is on screen. Construct and SetupTarget must both have run
 * before anything is placed.
 */
#include "ui/screens/hud/WeaponMarker.h"

#include "engine/core/Transform.h"
#include "ui/screens/hud/MarkerPlacement.h"
#include "world/contracts/items/ICharacterWeapon.h"

namespace Brawnex::UI {

void WeaponMarker::Construct(ICanvasService& canvas, IBattleService& battle) {
    canvasService = &canvas;
    battleService = &battle;
}

void WeaponMarker::SetupTarget(ICharacterWeapon& weapon) {
    target = &weapon;
    uiTarget = weapon.WeaponTransform();
}

void WeaponMarker::DestroyMarker() {
    engine::Object::Destroy(gameObject());
}

void WeaponMarker::LateUpdate() {
    if (target && uiTarget) ComputePosition();
}

void WeaponMarker::ComputePosition() {
    if (!target || !uiTarget) return;
    if (target->IsTaken()) {
        if (visualRoot) visualRoot->SetActive(false);
        return;
    }
    if (visualRoot) visualRoot->SetActive(true);
    if (!uiCharacterCanvas || !battleService || !canvasService) return;
    const std::optional<MarkerPlacement> placement =
        MarkerPlacement::Place(*uiCharacterCanvas, uiTarget->position(), *battleService,
                               *canvasService, offsetPercents, {0.0f, 1.0f}, MAX_DISTANCE);
    // No placement means the weapon is too far away or something needed is absent; the bubble
    // keeps its last turn.
    if (!placement) return;
    if (rotatableBubbleRectTransform) {
        engine::Vector3 euler = rotatableBubbleRectTransform->transform()->localEulerAngles();
        // Only z changes, so the bubble's own x and y tilt survives. A weapon straight to the
        // right gives 90.
        euler.z = placement->angle;
        rotatableBubbleRectTransform->transform()->SetLocalEulerAngles(euler);
    }
}

}  // namespace Brawnex::UI
