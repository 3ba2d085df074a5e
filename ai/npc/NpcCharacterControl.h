#pragma once
// NpcCharacterControl: the base of the arena's self-moving hazards (the
// shark, the robot teacher). An NPC is built like a fighter, in a
// sub-container of its own, and is seen by traps, pick-up and fighters
// through ICharacterEntity; it is never registered with the battle, so it is
// no player and its fate never ends a battle. A subclass fills the component
// slots it needs in its inject method (the rest stay null), sets the cached
// pose each frame and initialises its components.
//
// Main thread: the NPC states have no worker half, so the pose and the slots
// are plain values.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/di/DiContainer.h"
#include "fighters/CharacterComponentSlots.h"
#include "fighters/ComponentModelHost.h"
#include "fighters/contracts/CharacterComponents.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::AI {

class NpcCharacterControl : public Core::ComponentModelHost<Characters::ICharacterComponent>,
                            public Characters::ICharacterEntity {
public:
    // ---- component model (an NPC swaps nothing) ----------------------------------
    const std::vector<Characters::ICharacterComponent*>& Components() const override {
        return components_;
    }

    // ---- ICharacterEntity ----------------------------------------------------------
    engine::GameObject* RootObject() const override { return gameObject(); }
    engine::Rigidbody* CharacterRigidbody() const override { return characterRigidbody_; }
    virtual void SetCharacterRigidbody(engine::Rigidbody* value) { characterRigidbody_ = value; }
    engine::Vector3 Position() const override { return position_; }
    virtual void SetPosition(const engine::Vector3& value) { position_ = value; }
    engine::Vector3 Rotation() const override { return rotation_; }
    virtual void SetRotation(const engine::Vector3& value) { rotation_ = value; }
    engine::Vector3 RightDirection() const override { return rightDirection_; }
    virtual void SetRightDirection(const engine::Vector3& value) { rightDirection_ = value; }
    engine::Vector3 ForwardDirection() const override { return forwardDirection_; }
    virtual void SetForwardDirection(const engine::Vector3& value) { forwardDirection_ = value; }

#define BRAWNEX_NPC_SLOT(slot, I, property, member, parameter, swappable) \
    Characters::I* property() const override { return member##_; }        \
    void Set##property(Characters::I* value) { member##_ = value; }
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_NPC_SLOT)
#undef BRAWNEX_NPC_SLOT

    Characters::CharacterType CharacterType() const override {
        return Characters::CharacterType::Npc;
    }
    const Characters::CharacterBaseParameters& CharacterBaseParameters() const {
        return characterBaseParameters_;
    }
    void SetCharacterBaseParameters(const Characters::CharacterBaseParameters& value) {
        characterBaseParameters_ = value;
    }

    void Initialize() override {}
    void DeInitialize() override {}

    /// Injects the NPC from `container` as its own type (the container
    /// injects by the static type): each subclass overrides it with its
    /// `container.Inject(*this)`. Throws what the container throws.
    virtual void InjectFrom(engine::DiContainer& container) { container.Inject(*this); }

    /// The NPC's own sub-container, kept as long as the NPC and disposed when
    /// it is destroyed, after the components' DeInitialize.
    void KeepSubContainer(std::shared_ptr<engine::DiContainer> container) {
        subContainer_ = std::move(container);
    }

    template <class V>
    void Fields(V& v) {
        ComponentModelHost::Fields(v);
    }

protected:
    std::vector<Core::ModelComponentProperty> ModelComponentProperties() override { return {}; }
    /// Disposes the sub-container; a subclass de-initialises its components first.
    void ReleaseSubContainer();
    /// Keeps the NPC's components alive as long as it, in initialisation order.
    void KeepComponents(std::vector<std::shared_ptr<Characters::ICharacterComponent>> components) {
        ownedComponents_ = std::move(components);
    }
    /// Initialises every kept component in order.
    void InitializeComponents();
    /// De-initialises every kept component in order, once after InitializeComponents.
    void DeInitializeComponents();
    /// Caches the pose of `body`'s transform; nothing without a body.
    void CachePoseOf(const engine::Rigidbody* body);

private:
    std::vector<Characters::ICharacterComponent*> components_;
    std::shared_ptr<engine::DiContainer> subContainer_;
    std::vector<std::shared_ptr<Characters::ICharacterComponent>> ownedComponents_;
    bool componentsInitialized_ = false;
    engine::Rigidbody* characterRigidbody_ = nullptr;
    engine::Vector3 position_;
    engine::Vector3 rotation_;
    engine::Vector3 rightDirection_;
    engine::Vector3 forwardDirection_;
    Characters::CharacterBaseParameters characterBaseParameters_;

#define BRAWNEX_NPC_MEMBER(slot, I, property, member, parameter, swappable) \
    Characters::I* member##_ = nullptr;
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_NPC_MEMBER)
#undef BRAWNEX_NPC_MEMBER
};

}  // namespace Brawnex::AI
