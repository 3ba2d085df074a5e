#pragma once
// CharacterAutomaticAttackComponent: the fighter's attack (slot 6). Fighters
// have no attack button: each Attack (every physics step of the base logic,
// or an AI fight state) decides whether a conscious target is within
// `attackDistance` while both hands are free; while it is, the punch
// animation runs, the hand limbs follow it and the body is in Fight, and the
// fists' damage dealers turn the contacts of the swing into damage. It also
// supplies the punch damage every dealer acting for this fighter copies.
//
// The target is set from outside (the AI states); the player's variant finds
// it itself. The giant attack is this attack with a longer reach and a
// larger damage. Main thread only.

#include <vector>

#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/AnimatedLimb.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/parameters/ColliderParameters.h"

namespace Brawnex::Characters {

class CharacterAutomaticAttackComponent : public ICharacterAttackComponent {
public:
    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           ICharacterCalculatableParamsComponent&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterPhysicalData>&,
                           const ColliderParameters&>;

    /// Takes the punch damage from the calculated parameters and collects
    /// the hand limbs the punch animates.
    CharacterAutomaticAttackComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        ICharacterCalculatableParamsComponent& calculatableParamsComponent,
        IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable,
        const ColliderParameters& colliderParameters);

    /// Tunes the body's and the hands' damage dealers.
    void Initialize() override;
    void DeInitialize() override {}

    bool IsAttackActive() const override { return isAttackActive; }
    float Damage() const override { return damage; }
    /// Clamped to [0, the largest float].
    void SetDamage(float value);
    ICharacterEntity* AttackTarget() const override { return attackTarget.get(); }
    void SetAttackTarget(ICharacterEntity* value) override { attackTarget = value; }

    /// One attack decision; nothing while the hand attack is disabled.
    void Attack() override;
    void StopAttack() override;
    /// Fists on (right, then left) when conscious; only the flag otherwise.
    void EnableHandAttack() override;
    void DisableHandAttack() override;

    bool IsHandAttackEnable() const { return isHandAttackEnable; }
    /// The animated limbs of the hand parts the punch moves.
    const std::vector<engine::Ref<AnimatedLimb>>& HandsLimbs() const { return handsLimbs; }

protected:
    /// How far the target's main rigid body may be for the punch to be on
    /// (`attackDistance`; the giant reaches further).
    virtual float AttackReach() const { return baseParameters.AttackDistance(); }
    /// Sets the damage as it is, unclamped (the giant's construction).
    void StoreDamage(float value) { damage = value; }
    void RefreshAttackAnimation();
    void SetAnimatedLimbsEnabled(bool status);

    ICharacterEntity& characterEntity;
    const CharacterBaseParameters& baseParameters;
    const CharacterBodyData& bodyData;
    const CharacterPhysicalData& physicalData;
    const ColliderParameters& colliderParameters;

private:
    void InitializeLimbs();

    std::vector<engine::Ref<AnimatedLimb>> handsLimbs;
    bool isHandAttackEnable = true;
    float damage = 0;
    bool isAttackActive = false;
    engine::Ref<ICharacterEntity> attackTarget;
};

}  // namespace Brawnex::Characters
