#pragma once
// WeaponController: a weapon on its template (arena weapons and the
// fighters' own weapons). Waiting at its start point it spins and glows with
// trigger colliders; taken up it aligns with the hand point, turns solid,
// shows the held-weapon effect and counts the hits its damage dealer lands;
// when it can break it breaks at its last hit (hidden, counter reset, and
// onBreakItem raised for whoever brings it back). Made by
// WeaponController::Factory. Main thread only, except Position and Rotation.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "fighters/contracts/IDamageDealerCollision.h"
#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/WeaponFactory.h"
#include "world/items/PickableItemController.h"

namespace Brawnex::Items {

class WeaponController : public PickableItemController, public ICharacterWeapon {
public:
    using Factory = WeaponFactory;

    /// Raised with the hits left after each counted hit (and by SetAttackCounter).
    engine::Event<int> OnUpdateAttackCounter;

    /// Keeps the effect service (optional) and makes the waiting look's handler.
    void Construct(engine::Optional<IVisualEffectService> visualEffectService);

    // ---- IPickableItemController / ICharacterWeapon ---------------------------
    bool IsTaken() const override { return isTaken; }
    engine::Vector3 Position() const override { return PickableItemController::Position(); }
    engine::Vector3 Rotation() const override { return PickableItemController::Rotation(); }
    /// Held always by its MainPart, whatever part is asked for.
    bool TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                           Characters::IPickUpItemSystem& activeHand,
                           ItemPickablePart takeBy) override;
    void Drop() override;
    engine::Transform* WeaponTransform() const override { return transform(); }
    int AttackCounterMax() const override { return attackCounterMax; }
    int AttackCounter() const override { return attackCounter; }
    void SetAttackCounter(int value);
    void SetWeaponParameters(const ItemGameplayParametersData& data) override;

    /// The base step, then every collider of the weapon and its children
    /// becomes a trigger (solid again when taken up).
    void Initialize() override;
    void BreakItem(bool withEffect) override;

    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders; }
    /// The held-weapon effect shown now; null when none.
    engine::ParticleSystem* WeaponEffect() const { return weaponEffect.get(); }

    template <class V>
    void Fields(V& v) {
        PickableItemController::Fields(v);
        v("damageDealerCollision", damageDealerCollision);
        v("rotationOffset", rotationOffset);
        v("meshFilter", meshFilter);
        v("meshRenderer", meshRenderer);
        v("defaultMaterial", defaultMaterial);
        v("waitingMaterial", waitingMaterial);
    }

    engine::Ref<Characters::IDamageDealerCollision> damageDealerCollision;
    /// The weapon's rotation relative to the hand point, Euler degrees.
    engine::Vector3 rotationOffset;
    /// The weapon's look: its mesh shapes the waiting glow, its renderer
    /// switches between the two materials.
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> waitingMaterial;

private:
    /// Where the held-weapon effect sits, in the weapon's space.
    static constexpr engine::Vector3 kWeaponEffectOffset{0, 1, 0};

    void ShowWeaponEffect(bool show);
    void StartHitCounting();
    void StopHitCounting();
    void OnCharacterAttacked();

    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<engine::ParticleSystem> weaponEffect;
    int attackCounter = 0;
    int attackCounterMax = 0;
    engine::EventHandle hitSubscription;
};

}  // namespace Brawnex::Items
