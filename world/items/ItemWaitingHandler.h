#pragma once
// The look of a weapon lying at its start point: held still (kinematic, no
// gravity), spinning about its vertical axis once every ROTATION_TIME seconds,
// in its waiting material, with the pooled waiting glow shaped like the
// weapon's mesh. One per weapon, made at the weapon's injection; main thread
// only.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "world/contracts/effects/IVisualEffectService.h"

namespace Brawnex::Items {

class ItemWaitingHandler {
public:
    /// Seconds per turn.
    static constexpr float ROTATION_TIME = 4;

    ItemWaitingHandler(engine::Transform* itemTransform, engine::Rigidbody* itemRigidbody,
                       engine::Transform* effectParent, engine::MeshFilter* weaponMeshFilter,
                       engine::MeshRenderer* weaponMeshRenderer,
                       std::shared_ptr<engine::Material> defaultMaterial,
                       std::shared_ptr<engine::Material> waitingMaterial,
                       IVisualEffectService* visualEffectService);

    /// Into the waiting look; nothing when already in it. The glow is left
    /// out when its pool is busy.
    void SetItemWaiting();
    /// Out of the waiting look: dynamic with gravity, default material, the
    /// glow back in its pool, no spin. Nothing when not waiting.
    void SetItemInHands();
    /// Hands a held glow back and stops the spin (the weapon is going away);
    /// a glow parented under the item is destroyed with it instead.
    void ReturnEffectInPool();

    bool IsInWaitingForm() const { return isInWaitingForm; }
    /// The glow shown now; null when none.
    engine::ParticleSystem* Particle() const { return particle.get(); }

private:
    void ReleaseEffect();

    engine::Ref<engine::Rigidbody> itemRigidbody;
    engine::Ref<engine::Transform> itemTransform;
    engine::Ref<engine::Transform> effectParent;
    IVisualEffectService* visualEffectService;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Tween rotationTween;
    bool isInWaitingForm = false;
    engine::Ref<engine::MeshFilter> weaponMeshFilter;
    engine::Ref<engine::MeshRenderer> weaponMeshRenderer;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> waitingMaterial;
};

}  // namespace Brawnex::Items
