/*
 * Keeps a marker turned toward one fighter while it lives and destroys the marker's own object
 * once it is dead. SetupTarget stores the fighter's parts, LateUpdate checks that they are
 * present, and ComputePosition asks MarkerPlacement for a placement and applies its angle.
 */
#include "ui/screens/hud/CharacterEnemyMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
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
    // A fighter without a rigidbody leaves uiTarget null, and LateUpdate then skips the marker.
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
    // target and targetLiveComponent are raw pointers into the fighter, so the reference to its
    // root object is tested before they are used.
    if (target && targetObject_ && uiTarget && targetLiveComponent) ComputePosition();
}

void CharacterEnemyMarker::ComputePosition() {
    // Tested before the canvas and the services, so a dead fighter's marker goes even when those
    // are not set.
    if (!IsAlive()) {
        DestroyMarker();
        return;
    }
    if (!uiCharacterCanvas || !battleService || !canvasService) return;
    const std::optional<MarkerPlacement> placement =
        MarkerPlacement::Place(*uiCharacterCanvas, uiTarget->position(), *battleService,
                               *canvasService, offsetPercents, {1.0f, 0.0f}, MAX_DISTANCE);
    // Without a placement the last rotation stays.
    if (!placement) return;
    engine::Transform* t = uiCharacterCanvas->transform();
    engine::Vector3 euler = t->localEulerAngles();
    euler.z = placement->angle;
    t->SetLocalEulerAngles(euler);
}

}  // namespace Brawnex::UI
