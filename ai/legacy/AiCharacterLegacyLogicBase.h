#pragma once
// AiCharacterLegacyLogicBase: what the two older computer-fighter brains
// share. Everything runs on the main thread in the physics-step tick, and a
// small enumeration holds the state (fight, pick up the enemy, drop it). The
// target stays until it dies, and any fighter that comes within 1.5 m takes
// its place; a new one comes from retaliation, then from the derived brain's
// choice. No installer binds either brain; they stand beside the live one
// (AiCharacterBaseLogicComponent).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/IFixedTickable.h"
#include "engine/math/Vector3.h"
#include "fighters/logic/CharacterBaseLogicComponent.h"

namespace engine {
class TickableManager;
}
namespace Brawnex::Traps {
class ITrapsManager;
class Trap;
}  // namespace Brawnex::Traps

namespace Brawnex::Characters {

class ICharacterCalculatableParamsComponent;

class AiCharacterLegacyLogicBase : public CharacterBaseLogicComponent,
                                   public engine::IFixedTickable {
public:
    static constexpr float WALK_MINIMAL_VALUE = 0.1f;
    /// Degrees between the forward direction and the orbit direction.
    static constexpr float ROTATION_SPEED = 30.0f;
    /// Seconds between a fight step and a pick-up attempt.
    static constexpr float TAKE_UP_ITEM_COOLDOWN = 0.5f;
    /// Arrival radius at the kill trap with ideal accuracy (m); twice it otherwise.
    static constexpr float MIN_DISTANCE_TO_DROP = 3.5f;
    /// Greatest angle between victim and trap for an ideal-accuracy drop (degrees).
    static constexpr float DROP_ANGLE = 35.0f;
    /// A candidate this close (m) becomes the target.
    static constexpr float kReassignDistance = 1.5f;

    enum class AiState : std::int32_t { None = 0, Fight = 1, PickUpEnemy = 2, DropEnemy = 3 };

    /// Joins the physics-step tick.
    AiCharacterLegacyLogicBase(IBattleService& battleService, ICharacterEntity& characterEntity,
                               const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
                               ICharacterCalculatableParamsComponent& calculatableParams,
                               engine::TickableManager& tickableManager,
                               Traps::ITrapsManager& trapManager);
    ~AiCharacterLegacyLogicBase() override;

    engine::Vector3 MoveDirection() const override { return moveDirection; }
    engine::Vector3 RotationDirection() const override { return rotationDirection; }
    bool HasTarget() const { return target != nullptr; }
    /// The fighter aimed at, as last chosen (no new choice).
    ICharacterEntity* CurrentTarget() const { return target.get(); }
    AiState CurrentAiState() const { return aiState; }

    /// Leaves the tick.
    void DeInitialize() override;
    /// Reassign, the attack target, the state's step, then the base logic.
    void HandleBaseLogic() override;
    void FixedTick() override { HandleBaseLogic(); }

    /// The living other fighters but this one, then the player's fighter if alive.
    std::vector<ICharacterEntity*> AllPlayers() const;
    /// The target while it lives; otherwise a new one (null when none).
    ICharacterEntity* Target();

protected:
    /// `v` with its vertical part dropped.
    static engine::Vector3 Flat(engine::Vector3 v) {
        v.y = 0.0f;
        return v;
    }
    virtual void UpdateAiState() = 0;
    virtual void HandleFightState() = 0;
    virtual void HandlePickUpState();
    virtual void HandleDropState() = 0;
    virtual engine::Vector3 GetMovementDirection();
    virtual engine::Vector3 GetMovementDirectionToDeadZone(float radius);
    virtual engine::Vector3 GetRotationDirection();
    /// Without retaliation: the derived brain's choice among `candidates`.
    virtual ICharacterEntity* ChooseTarget(const std::vector<ICharacterEntity*>& candidates) = 0;
    /// Within the attack distance of the target: 3-D or horizontal.
    virtual bool IsWithinAttackDistance(const engine::Vector3& toTarget) const = 0;
    virtual float MinimalDistanceForAttack() const = 0;
    virtual int MinimalDegreesForDropItem() const = 0;
    virtual int MaximumDegreesForDropItem() const = 0;
    /// The pick-up attempt of the pick-up state (after its gate).
    virtual void TryPickUp();

    void TryReassignTarget();
    /// Logs "AI State <b>{0}</b> is not supported!".
    void LogUnsupportedState() const;
    void SetDirections();
    /// The nearest kill trap's initiation point through the navigation query;
    /// `fallback` without a trap.
    engine::Vector3 ComputeDeadZonePosition(const engine::Vector3& fallback);
    /// The next corner towards `point` on the navigation mesh.
    engine::Vector3 NavigationPoint(engine::Vector3 point) const;
    bool IsTargetAlive() const;
    bool IsTargetAliveAndUnconscious() const;
    bool IsConscious() const;
    bool HasHeldItem() const;
    /// Drops what is held, resets the pick-up cooldown and goes back to the fight.
    void DropAndFight();
    /// The fighter's brain when it is a first-class legacy brain, else null.
    static const AiCharacterLegacyLogicBase* FirstClassBrain(const ICharacterEntity& fighter);

    engine::Vector3 moveDirection;
    engine::Vector3 rotationDirection;
    AiState aiState = AiState::Fight;
    int rotationAroundAngle = 0;
    int rotationBound = 0;
    engine::Vector3 forwardVector;
    float takeUpCooldownTime = 0.0f;  // s, game time
    Traps::Trap* nearestTrap = nullptr;
    engine::Ref<ICharacterEntity> target;
    ICharacterCalculatableParamsComponent& characterCalculatableParamsComponent;
    engine::TickableManager& tickableManager;
    Traps::ITrapsManager& trapManager;
    std::vector<ICharacterEntity*> allPlayers;

private:
    bool ticking_ = false;
};

}  // namespace Brawnex::Characters
