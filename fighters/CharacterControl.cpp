/*
 * Construct expands the slot table to store each component twice, as an atomic pointer for the
 * getters and as a shared pointer for ownership, then prepares the body and hands and finishes
 * with Initialize. Initialize and DeInitialize walk activeComponents, which a swap edits so that
 * teardown reaches the replacement. Update publishes the pose as one snapshot, and the four pose
 * getters read from it, not from the transform. OnDestroy de-initialises the components before it
 * disposes the sub-container.
 */
#include "fighters/CharacterControl.h"

#include <iterator>

#include "engine/physics/LayerMask.h"
#include "fighters/damage/DamageCollisionsControl.h"

namespace Brawnex::Characters {

namespace {

/// Every slot number of the table appears once.
constexpr bool SlotsArePermutation() {
    constexpr int slots[] = {
#define BRAWNEX_SLOT_NUMBER(slot, I, property, member, parameter, swappable) slot,
        BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_NUMBER)
#undef BRAWNEX_SLOT_NUMBER
    };
    bool seen[std::size(slots)] = {};
    for (int slot : slots) {
        // The range tests come first so that seen is never indexed out of bounds. If two rows both
        // had slot 7, the second would find seen[7] set and the static_assert would stop the
        // build.
        if (slot < 0 || slot >= static_cast<int>(std::size(slots)) || seen[slot]) return false;
        seen[slot] = true;
    }
    // Distinct numbers within 0 to size - 1 leave no gaps, so matching the count is all that
    // remains to prove.
    return std::size(slots) == CharacterControl::COMPONENTS_COUNT;
}
static_assert(SlotsArePermutation(), "the slot table numbers each of the twenty slots once");

}  // namespace

// clang-format off
#define BRAWNEX_SLOT_PARAMETER(slot, I, property, member, parameter, swappable) \
    std::shared_ptr<I> parameter,
void CharacterControl::Construct(IBattleService& /*battleService*/,
                                 BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_PARAMETER)
                                 const Characters::CharacterBaseParameters& baseParameters,
                                 const ColliderParameters& colliderParameters,
                                 Characters::CharacterType type) {
#undef BRAWNEX_SLOT_PARAMETER
    // clang-format on
    characterBaseParameters = baseParameters;

    // Each slot's getter, and the slot order, which is the order of Initialize
    // and DeInitialize.
    injectedComponents.assign(COMPONENTS_COUNT, nullptr);
// Rows follow parameter order, not slot order: the attack row is third in the table but lands at
// index 6. The raw pointer in member stays valid because injectedComponents shares ownership.
#define BRAWNEX_SLOT_INSTALL(slot, I, property, member, parameter, swappable) \
    member = parameter.get();                                                 \
    injectedComponents[slot] = parameter;
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_INSTALL)
#undef BRAWNEX_SLOT_INSTALL
    characterComponents.clear();
    // Both lists start out equal; later swaps change activeComponents only, while
    // characterComponents keeps the injected set.
    for (size_t slot = 0; slot < injectedComponents.size(); ++slot) {
        characterComponents.push_back(injectedComponents[slot].get());
        activeComponents[slot] = injectedComponents[slot].get();
    }

    if (engine::GameObject* model = physicalData.PhysicsModel())
        model->SetLayer(engine::LayerMask::NameToLayer(ACTOR_LAYER));

    characterType = type;

    if (DamageCollisionsControl* damage = physicalData.DamageCollisionsControl())
        damage->SetDamageGetterMagnitudes(
            colliderParameters.TorsoMinimalMagnitude(), colliderParameters.BreastMinimalMagnitude(),
            colliderParameters.NeckMinimalMagnitude(), colliderParameters.HeadMinimalMagnitude(),
            colliderParameters.ArmMinimalMagnitude());
    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl()) {
        body->Initialize();
        body->SetBodyMode(BodyMode::Idle);
    }

    // The hands, right first; each switches its fist on for this fighter.
    for (const auto& [hand, parameters] :
         {std::pair{&bodyData.RightHandControl(), &bodyData.rightHandParameters},
          std::pair{&bodyData.LeftHandControl(), &bodyData.leftHandParameters}}) {
        // A hand whose template record has no take-up rigid body is left uninitialised.
        if (parameters->TakeUpPointRigidbody())
            hand->Initialize(*this, parameters->TakeUpPointRigidbody(), parameters->PointJoint(),
                             &parameters->jointInstaller);
    }

    // Runs last, so a component's Initialize can already use every getter, the base parameters,
    // the fighter type and the prepared body.
    Initialize();
}

void CharacterControl::Initialize() {
    // Empty slots are skipped, so a null component is allowed here and in DeInitialize.
    for (ICharacterComponent* component : activeComponents)
        if (component) component->Initialize();
    isInitialized = true;
    // The pose is read (by the AI's battle copies) before the first frame caches it.
    CachePose();
}

void CharacterControl::DeInitialize() {
    // Same ascending order as Initialize, not the reverse.
    for (ICharacterComponent* component : activeComponents)
        if (component) component->DeInitialize();
    isInitialized = false;
}

void CharacterControl::OnDestroy() {
    // The flag prevents de-initialising a fighter that never finished Initialize or was already
    // de-initialised by an earlier call.
    if (isInitialized) DeInitialize();
    if (subContainer) subContainer->Dispose();
}

void CharacterControl::Update() {
    CachePose();
}

void CharacterControl::CachePose() {
    engine::Rigidbody* body = physicalData.CharacterRigidbody();
    // Without a main rigid body nothing is stored, and readers keep getting the previous snapshot.
    if (!body) return;
    const engine::Transform* t = body->transform();
    // All four values go in with a single Store, so a reader on another thread never combines a
    // position from one frame with a direction from the next. Two separate getter calls may still
    // see different frames.
    pose.Store(PoseSnapshot{t->position(), t->eulerAngles(), t->right(), t->forward()});
}

engine::Vector3 CharacterControl::Position() const {
    return pose.Load().position;
}

engine::Vector3 CharacterControl::Rotation() const {
    return pose.Load().rotation;
}

engine::Vector3 CharacterControl::RightDirection() const {
    return pose.Load().rightDirection;
}

engine::Vector3 CharacterControl::ForwardDirection() const {
    return pose.Load().forwardDirection;
}

// Reads the transforms directly instead of the cached pose, so it does not share the thread
// guarantee of the pose getters.
engine::Vector3 CharacterControl::CameraTargetPosition() const {
    engine::Rigidbody* own = physicalData.CharacterRigidbody();
    if (!own) return engine::Vector3::zero();
    if (ICharacterPickableComponent* pickableComponent = pickable.load()) {
        // If the carrier has no rigid body, the fighter's own position is used.
        if (ICharacterEntity* carrier = pickableComponent->TakenBy()) {
            if (engine::Rigidbody* carrierBody = carrier->CharacterRigidbody())
                return carrierBody->transform()->position();
        }
    }
    return own->transform()->position();
}

std::vector<Core::ModelComponentProperty> CharacterControl::ModelComponentProperties() {
    std::vector<Core::ModelComponentProperty> properties;
// Each swappable row adds an entry named by its property text, such as "CharacterAttackComponent".
// Entries come in table order: attack, animation, conscious effect, pick-up.
#define BRAWNEX_SLOT_SWAP(slot, I, property, member, parameter, swappable) \
    if constexpr (swappable) properties.push_back(MarkedProperty<I>(#property, member));
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_SWAP)
#undef BRAWNEX_SLOT_SWAP
    return properties;
}

void CharacterControl::OnModelComponentSwapped(const Core::ModelComponentProperty& /*property*/,
                                               ICharacterComponent* source,
                                               ICharacterComponent* target) {
    // Finds the slot by the outgoing pointer and replaces it in place, so the newcomer inherits
    // its position in the order. If source is in no slot, nothing changes.
    for (ICharacterComponent*& component : activeComponents) {
        if (component == source) {
            component = target;
            return;
        }
    }
}

}  // namespace Brawnex::Characters
