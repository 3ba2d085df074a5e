/*
 * Drives the older brains from the physics-step tick: each step may switch to a fighter close by,
 * passes the target to the attack component, runs the derived state step and ends with the
 * inherited base logic. A target is replaced lazily, inside Target(), once it no longer lives.
 * Directions come from navigation queries, reduced to the next path corner and flattened. Derived
 * classes supply the target choice, the attack distance test and the drop step, while the pick-up
 * step and the return to the fight are shared. The object must stay registered with the tick
 * manager only while it exists.
 */
#include "ai/legacy/AiCharacterLegacyLogicBase.h"

#include <limits>

#include "ai/legacy/AiCharacterLegacyBaseLogicComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/TickableManager.h"
#include "engine/log/Debug.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleService.h"
#include "world/traps/ITrapsManager.h"
#include "world/traps/Trap.h"

namespace Brawnex::Characters {

namespace {
// How far from the requested point the navigation mesh is searched; a point with no mesh in that
// range is used as it is.
constexpr float kNavigationSampleDistance = 10.0f;

// Accepts null, so callers can pass an empty reference. A fighter without a live component counts
// as not alive.
bool IsFighterAlive(const ICharacterEntity* fighter) {
    const ICharacterLiveComponent* live = fighter ? fighter->CharacterLiveComponent() : nullptr;
    return live && live->IsAlive();
}

engine::Vector3 Horizontal(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}
}  // namespace

AiCharacterLegacyLogicBase::AiCharacterLegacyLogicBase(
    IBattleService& battleService, ICharacterEntity& characterEntity,
    const IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
    ICharacterCalculatableParamsComponent& calculatableParams,
    engine::TickableManager& tickableManager, Traps::ITrapsManager& trapManager)
    : CharacterBaseLogicComponent(battleService, characterEntity, characterBodyDataHoldable),
      characterCalculatableParamsComponent(calculatableParams),
      tickableManager(tickableManager),
      trapManager(trapManager) {
    // A tick calls pure virtual methods, so the first one may come only after the derived
    // constructor has finished.
    tickableManager.AddFixed(*this);
    ticking_ = true;
}

// Leaves the tick so that the manager keeps no reference to a destroyed object. In a destructor
// the call runs this class's version, not a further derived override.
AiCharacterLegacyLogicBase::~AiCharacterLegacyLogicBase() {
    DeInitialize();
}

// The flag makes a second call do nothing, so an explicit call followed by destruction removes the
// object once.
void AiCharacterLegacyLogicBase::DeInitialize() {
    if (!ticking_) return;
    tickableManager.RemoveFixed(*this);
    ticking_ = false;
}

// The order matters: the close-range switch comes first, so the attack component gets the newest
// target. Passing it calls Target(), which may choose a new one, before the state step runs tests
// such as IsTargetAlive that only look at the stored target.
void AiCharacterLegacyLogicBase::HandleBaseLogic() {
    TryReassignTarget();
    if (ICharacterAttackComponent* attack = characterEntity.CharacterAttackComponent())
        attack->SetAttackTarget(Target());
    UpdateAiState();
    CharacterBaseLogicComponent::HandleBaseLogic();
}

std::vector<ICharacterEntity*> AiCharacterLegacyLogicBase::AllPlayers() const {
    std::vector<ICharacterEntity*> players;
    for (const auto& other : battleService.OtherFighters()) {
        ICharacterEntity* fighter = other.get();
        if (fighter && fighter != &characterEntity && IsFighterAlive(fighter))
            players.push_back(fighter);
    }
    // The player's fighter goes last, so a caller that stops at the first match takes another
    // fighter before it.
    ICharacterEntity* player = battleService.PlayerFighter();
    if (player && player != &characterEntity && IsFighterAlive(player)) players.push_back(player);
    return players;
}

void AiCharacterLegacyLogicBase::TryReassignTarget() {
    allPlayers = AllPlayers();
    const engine::Vector3 at = characterEntity.Position();
    for (ICharacterEntity* candidate : allPlayers) {
        const engine::Rigidbody* body = candidate->CharacterRigidbody();
        // The rigidbody's object is the one tested for activity; the root stands in when there is
        // no body.
        const engine::GameObject* object = body ? body->gameObject() : candidate->RootObject();
        if (object && !object->activeInHierarchy()) {
            const engine::GameObject* root = candidate->RootObject();
            engine::Debug::Log("Player " + (root ? root->name() : std::string()) + " lost.");
            continue;
        }
        // The first candidate in range wins, not the nearest: with fighters at 1.4 m and 0.5 m in
        // that order, the one at 1.4 m is taken. If none is in range the target stays as it was.
        if (engine::Vector3::Distance(at, candidate->Position()) < kReassignDistance) {
            target = candidate;
            return;
        }
    }
}

const AiCharacterLegacyLogicBase* AiCharacterLegacyLogicBase::FirstClassBrain(
    const ICharacterEntity& fighter) {
    // The cast names one derived class, so the other older brain also gives null and its fighter
    // is never filtered out by Target().
    return dynamic_cast<const AiCharacterLegacyBaseLogicComponent*>(
        fighter.CharacterBaseLogicComponent());
}

ICharacterEntity* AiCharacterLegacyLogicBase::Target() {
    if (IsFighterAlive(target.get())) return target.get();
    // Without a player's fighter no new target is chosen, even if other fighters live; the stored
    // reference is left unchanged.
    if (!battleService.PlayerFighter()) return nullptr;
    const std::vector<ICharacterEntity*> candidates = AllPlayers();
    if (candidates.empty()) return nullptr;
    // A first-class brain with no target is left alone by both scans, which
    // also ends two such brains looking each other up.
    std::vector<ICharacterEntity*> open;
    for (ICharacterEntity* candidate : candidates) {
        const AiCharacterLegacyLogicBase* brain = FirstClassBrain(*candidate);
        if (brain && !brain->HasTarget()) continue;
        open.push_back(candidate);
    }
    // Retaliation is considered only when the reference is empty. A dead target still stored
    // counts as one, so its replacement comes straight from ChooseTarget.
    const bool hadTarget = target != nullptr;
    if (!hadTarget) {
        for (ICharacterEntity* candidate : open) {
            const AiCharacterLegacyLogicBase* brain = FirstClassBrain(*candidate);
            if (brain && brain->CurrentTarget() == &characterEntity) {
                target = candidate;
                return candidate;
            }
        }
    }
    // The filtered list can be empty even though candidates was not; ChooseTarget then returns
    // null, which is stored and makes HasTarget() false.
    ICharacterEntity* chosen = ChooseTarget(open);
    target = chosen;
    return chosen;
}

void AiCharacterLegacyLogicBase::LogUnsupportedState() const {
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "AI State <b>{0}</b> is not supported!", std::to_string(static_cast<int>(aiState))));
}

bool AiCharacterLegacyLogicBase::IsTargetAlive() const {
    return IsFighterAlive(target.get());
}

bool AiCharacterLegacyLogicBase::IsTargetAliveAndUnconscious() const {
    if (!IsTargetAlive()) return false;
    const ICharacterConsciousEffectComponent* conscious =
        target->CharacterConsciousEffectComponent();
    // A target without this component does not count as unconscious, so it is not picked up on
    // that ground.
    return conscious && !conscious->IsConscious();
}

bool AiCharacterLegacyLogicBase::IsConscious() const {
    const ICharacterConsciousEffectComponent* conscious =
        characterEntity.CharacterConsciousEffectComponent();
    // For this fighter the missing component counts as not conscious, which keeps the movement
    // directions at zero.
    return conscious && conscious->IsConscious();
}

bool AiCharacterLegacyLogicBase::HasHeldItem() const {
    const ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    return pickUp && pickUp->HasActiveItem();
}

engine::Vector3 AiCharacterLegacyLogicBase::NavigationPoint(engine::Vector3 point) const {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point, hit, kNavigationSampleDistance,
                                        engine::NavMesh::AllAreas))
        point = hit.position;
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(characterEntity.Position(), point, engine::NavMesh::AllAreas,
                                   path);
    // Corner 0 is the start of the path, so corner 1 is the next place to head for. With fewer
    // than two corners there is no usable path and the point itself is returned; otherwise only x
    // and z come from the corner and the height stays that of the point.
    const auto& corners = path.corners();
    if (corners.size() < 2) return point;
    return {corners[1].x, point.y, corners[1].z};
}

engine::Vector3 AiCharacterLegacyLogicBase::GetMovementDirection() {
    ICharacterEntity* aim = Target();
    if (!aim || !IsConscious()) return {};
    const engine::Vector3 toTarget = aim->Position() - characterEntity.Position();
    // Inside the attack distance the fighter sidesteps to its right at half strength instead of
    // closing in.
    if (IsWithinAttackDistance(toTarget)) return characterEntity.RightDirection() * 0.5f;
    return Horizontal(NavigationPoint(aim->Position()) - characterEntity.Position()).normalized();
}

engine::Vector3 AiCharacterLegacyLogicBase::ComputeDeadZonePosition(
    const engine::Vector3& fallback) {
    // The lookup is repeated on each call and stored as a side effect, so code that reads
    // nearestTrap must call this first. It is null when there is no trap.
    nearestTrap = trapManager.GetNearestKillTrap(characterEntity.Position());
    if (!nearestTrap) return fallback;
    return NavigationPoint(nearestTrap->InitiationPoint());
}

engine::Vector3 AiCharacterLegacyLogicBase::GetMovementDirectionToDeadZone(float radius) {
    const engine::Vector3 at = characterEntity.Position();
    const engine::Vector3 toZone = Horizontal(ComputeDeadZonePosition(at) - at);
    if (!IsConscious() || toZone.magnitude() <= radius) return {};
    return toZone.normalized();
}

engine::Vector3 AiCharacterLegacyLogicBase::GetRotationDirection() {
    // Reads moveDirection, which is why SetDirections has to compute the movement first.
    return target != nullptr ? moveDirection : engine::Vector3{};
}

void AiCharacterLegacyLogicBase::SetDirections() {
    moveDirection = GetMovementDirection();
    rotationDirection = GetRotationDirection();
}

void AiCharacterLegacyLogicBase::TryPickUp() {
    rotationAroundAngle = 0;
    SetDirections();
    // The bound is compared with a count of orbit steps, not with an angle turned: a bound of 90
    // is reached after 90 calls of GetRotationAround.
    rotationBound = engine::Random::Range(MinimalDegreesForDropItem(), MaximumDegreesForDropItem());
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->PickUpNearestItem();
}

void AiCharacterLegacyLogicBase::HandlePickUpState() {
    // Either something in hand or an unconscious target keeps this state going; with neither there
    // is nothing left to pick up.
    if (!HasHeldItem() && !IsTargetAliveAndUnconscious()) {
        aiState = AiState::Fight;
        return;
    }
    // The stamp is not renewed here, so after a last fight step at 10.0 s an attempt is made on
    // every step from 10.5 s on until something is held or the state ends.
    if (engine::Time::time() - takeUpCooldownTime >= TAKE_UP_ITEM_COOLDOWN) TryPickUp();
    // Tested again because the attempt just above may have filled the hands.
    if (HasHeldItem()) aiState = AiState::DropEnemy;
}

void AiCharacterLegacyLogicBase::DropAndFight() {
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->DropCurrentItem(false);
    takeUpCooldownTime = engine::Time::time();
    aiState = AiState::Fight;
}

}  // namespace Brawnex::Characters
