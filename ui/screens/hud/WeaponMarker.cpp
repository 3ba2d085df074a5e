#include "ui/screens/hud/WeaponMarker.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ICanvasService.h"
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
    Characters::ICharacterEntity* player = battleService->PlayerFighter();
    engine::Rigidbody* playerBody = player ? player->CharacterRigidbody() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    engine::Canvas* root = canvasService->RootCanvas();
    if (!playerBody || !camera || !root) return;
    const engine::Vector3 position = uiTarget->position();
    if (engine::Vector3::Distance(position, playerBody->transform()->position()) > MAX_DISTANCE) {
        uiCharacterCanvas->SetEnabled(false);
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(position);
    const MarkerPlacement placement = MarkerPlacement::Compute(
        {screen.x, screen.y}, root->pixelRect(), offsetPercents, {0.0f, 1.0f});
    uiCharacterCanvas->SetEnabled(placement.visible);
    engine::Transform* t = uiCharacterCanvas->transform();
    t->SetPosition(MarkerPlacement::WorldPoint(*camera, *root, placement.point));
    if (rotatableBubbleRectTransform) {
        engine::Vector3 euler = rotatableBubbleRectTransform->transform()->localEulerAngles();
        euler.z = placement.angle;
        rotatableBubbleRectTransform->transform()->SetLocalEulerAngles(euler);
    }
}

}  // namespace Brawnex::UI
