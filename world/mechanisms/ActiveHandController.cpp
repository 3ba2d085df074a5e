/*
 * Runs the hand as a chain of tweens in which each completion starts the next step: wait, rise,
 * hop, strike, wait. One tween handle is shared by the whole chain, so starting a step kills
 * whatever ran before. Each step first checks isHandWork and the hand's transform, and the chain
 * ends when either is missing. Construct has to run before Start, because the first wait is
 * refused while isHandWork is false.
 */
#include "world/mechanisms/ActiveHandController.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"

namespace Brawnex::World {

namespace {
bool IsFighterAlive(const Characters::ICharacterEntity* fighter) {
    if (!fighter) return false;
    const Characters::ICharacterLiveComponent* live = fighter->CharacterLiveComponent();
    return live && live->IsAlive();
}
}  // namespace

// Drops the subscription to the previous service before replacing it, so a repeated call leaves a
// single handler.
void ActiveHandController::Construct(std::shared_ptr<IBattleService> service) {
    Unsubscribe();
    battleService = std::move(service);
    isHandWork = true;
    if (battleService)
        battleEndHandle_ = battleService->OnBattleEnd().Subscribe(
            [this](IBattleContext& c, BattleResult r, BattleEndReason e) { OnBattleEnd(c, r, e); });
}

// The battle handler and the tween callbacks capture this object, so both have to end with it.
void ActiveHandController::OnDestroy() {
    Unsubscribe();
    activeTween.Kill();
}

void ActiveHandController::Unsubscribe() {
    if (battleService) battleService->OnBattleEnd().Unsubscribe(battleEndHandle_);
    battleEndHandle_ = {};
}

// Only the flag changes: the running tween finishes, and the step it calls returns at once.
void ActiveHandController::OnBattleEnd(IBattleContext&, BattleResult, BattleEndReason) {
    isHandWork = false;
}

void ActiveHandController::SetColliderActive(bool isTrigger) {
    if (engine::Collider* collider = deathTriggerCollider.get()) collider->SetIsTrigger(isTrigger);
}

// Keeps the hand's current x and z and takes only the height from the marker; without a marker the
// height stays too.
engine::Vector3 ActiveHandController::IdlePoint() const {
    engine::Vector3 p = handObjectTransform->position();
    if (const engine::Transform* idle = idlePositionY.get()) p.y = idle->position().y;
    return p;
}

engine::Vector3 ActiveHandController::MovePoint() const {
    engine::Vector3 p = handObjectTransform->position();
    if (const engine::Transform* move = movePositionY.get()) p.y = move->position().y;
    return p;
}

// Reads the target's position once, as the hop begins, so a fighter who keeps moving isn't tracked
// during it. Without a rigidbody the hand stays over its present spot.
engine::Vector3 ActiveHandController::TargetPoint() const {
    engine::Vector3 p = MovePoint();
    if (const Characters::ICharacterEntity* target = targetCharacter.get())
        if (const engine::Rigidbody* body = target->CharacterRigidbody()) {
            const engine::Vector3 at = body->position();
            p.x = at.x;
            p.z = at.z;
        }
    return p;
}

void ActiveHandController::PlayMoveAction(const engine::Vector3& point, float duration,
                                          void (ActiveHandController::*next)()) {
    activeTween.Kill();
    activeTween = engine::Tweens::DOMove(handObjectTransform.get(), point, duration)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this, next] { (this->*next)(); });
}

void ActiveHandController::PushWaitingAction() {
    if (!isHandWork || !handObjectTransform) return;
    SetColliderActive(false);
    activeTween.Kill();
    activeTween = engine::Tween::DelayedCall(idleTime, [this] { StartSearchTargetAction(); });
}

// Draws the number of hops for this cycle. A draw of 2 gives hop (1 left), hop (0 left), then the
// strike if the last target still lives.
void ActiveHandController::StartSearchTargetAction() {
    if (!isHandWork || !handObjectTransform) return;
    changeTargetCount = engine::Random::Range(minimalChangeTargetCount, maximumChangeTargetCount);
    PlayMoveAction(MovePoint(), changeStatusSpeed, &ActiveHandController::GetRandomTargetCharacter);
}

void ActiveHandController::GetRandomTargetCharacter() {
    if (!isHandWork || !handObjectTransform) return;
    // A target that died during the last hop cancels the strike: the count stays at 0 and the hand
    // hops on until it arrives over a fighter who is alive.
    if (changeTargetCount <= 0 && IsFighterAlive(targetCharacter.get())) {
        // Set before the descent, so the collider is a trigger for the whole drop; the wait that
        // follows turns it back.
        SetColliderActive(true);
        PlayMoveAction(IdlePoint(), attackSpeed, &ActiveHandController::PushWaitingAction);
        return;
    }
    targetCharacter = RandomLiveCharacter();
    // No one alive to follow: rest at travel height and try again later.
    if (!targetCharacter) {
        PushWaitingAction();
        return;
    }
    PlayMoveAction(TargetPoint(), moveSpeed, &ActiveHandController::GetRandomTargetCharacter);
    if (changeTargetCount > 0) --changeTargetCount;
}

Characters::ICharacterEntity* ActiveHandController::RandomLiveCharacter() {
    // The list is filled once and then reused; if it is still empty, the next call tries again.
    if (allCharacters.empty() && battleService) {
        if (Characters::ICharacterEntity* player = battleService->PlayerFighter())
            allCharacters.emplace_back(player);
        for (const auto& other : battleService->OtherFighters())
            if (other) allCharacters.push_back(other);
    }
    // Fighters can die or revive between hops, so the living are gathered anew for each draw.
    std::vector<Characters::ICharacterEntity*> alive;
    for (const auto& fighter : allCharacters)
        if (IsFighterAlive(fighter.get())) alive.push_back(fighter.get());
    if (alive.empty()) return nullptr;
    return alive[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alive.size()) - 1))];
}

}  // namespace Brawnex::World
