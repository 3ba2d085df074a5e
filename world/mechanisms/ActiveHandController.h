#pragma once
// ActiveHandController: a big mechanical hand over the arena. It rests, rises
// to its travel height, hops a few times over randomly chosen live fighters
// and comes down on the spot of the last hop with its death collider turned
// into a trigger, then starts over; once the battle ends it finishes its
// current move and stays. Every move is a linear tween of the hand's world
// position. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "fighters/contracts/Fwd.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::World {

class ActiveHandController final : public engine::MonoBehaviour {
public:
    /// Inject method: the hand works until the battle ends.
    void Construct(std::shared_ptr<IBattleService> battleService);
    /// The first activation starts the wait.
    void Start() override { PushWaitingAction(); }
    void OnDestroy() override;

    void OnBattleEnd(IBattleContext& context, BattleResult result, BattleEndReason reason);
    /// The death collider's trigger flag (for arena events).
    void SetColliderActive(bool isTrigger);

    bool IsHandWork() const { return isHandWork; }
    int ChangeTargetCount() const { return changeTargetCount; }
    Characters::ICharacterEntity* TargetCharacter() const { return targetCharacter.get(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("handObjectTransform", handObjectTransform);
        v("idlePositionY", idlePositionY);
        v("movePositionY", movePositionY);
        v("deathTriggerCollider", deathTriggerCollider);
        v("idleTime", idleTime);
        v("changeStatusSpeed", changeStatusSpeed);
        v("moveSpeed", moveSpeed);
        v("attackSpeed", attackSpeed);
        v("minimalChangeTargetCount", minimalChangeTargetCount);
        v("maximumChangeTargetCount", maximumChangeTargetCount);
    }

    engine::Ref<engine::Transform> handObjectTransform;
    /// Its height is the resting (strike) height.
    engine::Ref<engine::Transform> idlePositionY;
    /// Its height is the travel height.
    engine::Ref<engine::Transform> movePositionY;
    engine::Ref<engine::Collider> deathTriggerCollider;
    float idleTime = 2.0f;           // s
    float changeStatusSpeed = 1.0f;  // s, the rise
    float moveSpeed = 1.0f;          // s, each hop
    float attackSpeed = 0.3f;        // s, the strike
    /// Hops per cycle: drawn from [minimal, maximum).
    int minimalChangeTargetCount = 1;
    int maximumChangeTargetCount = 3;

private:
    engine::Vector3 IdlePoint() const;
    engine::Vector3 MovePoint() const;
    engine::Vector3 TargetPoint() const;
    void PlayMoveAction(const engine::Vector3& point, float duration,
                        void (ActiveHandController::*next)());
    void PushWaitingAction();
    void StartSearchTargetAction();
    void GetRandomTargetCharacter();
    /// A live fighter of allCharacters drawn from [0, count - 1); null when none lives.
    Characters::ICharacterEntity* RandomLiveCharacter();
    void Unsubscribe();

    std::shared_ptr<IBattleService> battleService;
    engine::EventHandle battleEndHandle_{};
    engine::Tween activeTween;
    /// The player's fighter first, then the others; built on first use.
    std::vector<engine::Ref<Characters::ICharacterEntity>> allCharacters;
    engine::Ref<Characters::ICharacterEntity> targetCharacter;
    bool isHandWork = false;
    int changeTargetCount = 0;
};

}  // namespace Brawnex::World
