#pragma once
// CharacterPickableAutoRotationComponent: being carried in the fight styles
// BodyAutoRotationStyle and BodiesGrabStyleWithWeaponAction. As
// CharacterPickableComponent, and a body let go flies to its carrier's left
// (shifted by `addedPushVector`): the push factor grows from
// `selfPushMightStart` to `selfPushMightEnd` over `selfPushMightDuration`
// seconds of carrying, and the impulse is (addedPushVector - the carrier's
// right) x the carrier's main mass x that factor. Main thread only.

#include "engine/di/IFixedTickable.h"
#include "engine/di/TickableManager.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/pickable/CharacterPickableComponent.h"

namespace Brawnex::Characters {

class CharacterPickableAutoRotationComponent : public CharacterPickableComponent,
                                               public engine::IFixedTickable {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&, IDataHoldable<CharacterPickupData>&,
                                      IDataHoldable<CharacterBodyData>&, IBattleService&,
                                      engine::TickableManager&, const CharacterBaseParameters&>;

    /// Copies the push tuning from `baseParameters`.
    CharacterPickableAutoRotationComponent(
        ICharacterEntity& characterEntity,
        IDataHoldable<CharacterPickupData>& characterPickupDataHoldable,
        IDataHoldable<CharacterBodyData>& bodyDataHoldable, IBattleService& battleService,
        engine::TickableManager& tickableManager, const CharacterBaseParameters& baseParameters);
    ~CharacterPickableAutoRotationComponent() override;

    /// Also joins the physics tick.
    void Initialize() override;
    /// Also leaves the physics tick and stops the push tween.
    void DeInitialize() override;
    /// A carrier restarts the push factor's growth.
    void SetTakenBy(ICharacterEntity* takenByCharacterEntity) override;
    /// Still carried: colliders back on and the push; then the base.
    void SetDropped() override;
    void SetTakenCharacterCommandDrop() override;
    void Reset() override;

    void FixedTick() override {}

    /// Tuning hooks: replace the push factor's growth and the added vector.
    void SetSelfPushParameters(float selfPushMightStart, float selfPushMightEnd,
                               float selfPushMightDuration);
    void SetPushAddedVector(const engine::Vector3& addedPushVector);

    float SelfPushMight() const { return selfPushMight; }

private:
    void KillTween();

    float selfPushMight = 0;
    float selfPushMightStart = 0;
    float selfPushMightEnd = 0;
    float selfPushMightDuration = 0;
    engine::Vector3 addedPushVector;
    engine::TickableManager& tickableManager;
    engine::Tween tween;
};

}  // namespace Brawnex::Characters
