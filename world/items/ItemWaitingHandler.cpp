/*
 * Switches a weapon between a waiting display, where it is held in place, glows and spins, and
 * ordinary physics. SetItemWaiting and SetItemInHands mirror each other under isInWaitingForm, so
 * repeating either does nothing. The glow is borrowed from the effect service and goes back
 * through ReleaseEffect, which also ends the spin. ReturnEffectInPool gives up the glow without
 * restoring physics or material, and leaves the waiting flag set.
 */
#include "world/items/ItemWaitingHandler.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace Brawnex::Items {

ItemWaitingHandler::ItemWaitingHandler(
    engine::Transform* itemTransform, engine::Rigidbody* itemRigidbody,
    engine::Transform* effectParent, engine::MeshFilter* weaponMeshFilter,
    engine::MeshRenderer* weaponMeshRenderer, std::shared_ptr<engine::Material> defaultMaterial,
    std::shared_ptr<engine::Material> waitingMaterial, IVisualEffectService* visualEffectService)
    : itemRigidbody(itemRigidbody),
      itemTransform(itemTransform),
      effectParent(effectParent),
      visualEffectService(visualEffectService),
      weaponMeshFilter(weaponMeshFilter),
      weaponMeshRenderer(weaponMeshRenderer),
      defaultMaterial(std::move(defaultMaterial)),
      waitingMaterial(std::move(waitingMaterial)) {}

void ItemWaitingHandler::SetItemWaiting() {
    if (isInWaitingForm) return;
    if (engine::Rigidbody* body = itemRigidbody.get()) {
        // Leftover motion is cleared before the body is taken out of the simulation.
        body->SetVelocity(engine::Vector3::zero());
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }

    engine::ParticleSystem* glow =
        visualEffectService ? visualEffectService->GetItemWaitingEffect() : nullptr;
    // Having no glow is not a failure: when the pool has none free, the weapon still changes
    // material and spins.
    particle = glow;
    // The pool hands the glow out inactive, hence a search that includes inactive objects; the
    // meshes are set before it plays.
    if (glow && weaponMeshFilter) {
        // The glow rises from the weapon's own shape.
        for (engine::ParticleSystem* system :
             glow->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (system->shape().shapeType == engine::ParticleSystemShapeType::Mesh)
                system->shape().mesh = weaponMeshFilter->sharedMesh();
    }
    if (weaponMeshRenderer) weaponMeshRenderer->SetSharedMaterial(waitingMaterial);
    if (glow) {
        // Parented and centred before activation, so it does not start playing at its previous
        // place.
        glow->transform()->SetParent(effectParent.get(), false);
        glow->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(),
                                                       engine::Quaternion::identity());
        glow->gameObject()->SetActive(true);
        glow->Play();
    }

    if (engine::Transform* item = itemTransform.get()) {
        // Each relative turn of 360 degrees ends at the angle it began from, so the linear restart
        // shows no jump. A loop count of -1 never finishes by itself; the Kill in ReleaseEffect is
        // what stops it.
        item->SetLocalEulerAngles(engine::Vector3::zero());
        rotationTween =
            engine::Tweens::DOLocalRotate(item, engine::Vector3(0, 360, 0), ROTATION_TIME,
                                          engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
    }
    isInWaitingForm = true;
}

void ItemWaitingHandler::SetItemInHands() {
    if (!isInWaitingForm) return;
    if (engine::Rigidbody* body = itemRigidbody.get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    if (weaponMeshRenderer) weaponMeshRenderer->SetSharedMaterial(defaultMaterial);
    ReleaseEffect();
    isInWaitingForm = false;
}

void ItemWaitingHandler::ReturnEffectInPool() {
    engine::ParticleSystem* glow = particle.get();
    if (!glow) return;
    // A glow under the item goes down with it (its pool makes a new one in its
    // place); only one outside the item can still be handed back.
    engine::Transform* item = itemTransform.get();
    // Clearing the reference makes ReleaseEffect skip the stop and the return, leaving it only the
    // tween to kill.
    if (item && glow->transform()->IsChildOf(item)) particle = nullptr;
    ReleaseEffect();
}

void ItemWaitingHandler::ReleaseEffect() {
    if (engine::ParticleSystem* glow = particle.get()) {
        glow->Stop();
        if (visualEffectService) visualEffectService->ReturnWeaponWaitingEffect(glow);
    }
    // Forgotten once returned: the pool may hand it to another weapon.
    particle = nullptr;
    // Outside the glow check, because the spin runs even when no effect was available.
    rotationTween.Kill();
}

}  // namespace Brawnex::Items
