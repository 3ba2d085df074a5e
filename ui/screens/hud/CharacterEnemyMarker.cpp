#include "ui/screens/hud/CharacterEnemyMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/hud/MarkerPlacement.h"

namespace Brawnex::UI {

void CharacterEnemyMarker::Construct(ICanvasService& canvas, IBattleService& battle) {
    canvasService = &canvas;
    battleService = &battle;
}

void CharacterEnemyMarker::SetupTarget(Characters::ICharacterEntity& fighter) {
    target = &fighter;
    targetObject_ = fighter.RootObject();
    targetLiveComponent = fighter.CharacterLiveComponent();
    engine::Rigidbody* body = fighter.CharacterRigidbody();
    uiTarget = body ? body->transform() : nullptr;
}

void CharacterEnemyMarker::DestroyMarker() {
    engine::Object::Destroy(gameObject());
}

bool CharacterEnemyMarker::IsAlive() const {
    return targetLiveComponent && targetLiveComponent->IsAlive();
}

void CharacterEnemyMarker::LateUpdate() {
    if (target && targetObject_ && uiTarget && targetLiveComponent) ComputePosition();
}

void CharacterEnemyMarker::ComputePosition() {
    if (!IsAlive()) {
        DestroyMarker();
        return;
    }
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
        {screen.x, screen.y}, root->pixelRect(), offsetPercents, {1.0f, 0.0f});
    uiCharacterCanvas->SetEnabled(placement.visible);
    engine::Transform* t = uiCharacterCanvas->transform();
    t->SetPosition(MarkerPlacement::WorldPoint(*camera, *root, placement.point));
    engine::Vector3 euler = t->localEulerAngles();
    euler.z = placement.angle;
    t->SetLocalEulerAngles(euler);
}

}  // namespace Brawnex::UI
