/*
 * Ties the template's data to the container that builds the shark. The records are plain members
 * that Fields shows to a visitor, and the HeldData overrides hand them out by reference to
 * components that ask for an IDataHoldable. InjectFrom starts the injection, which reaches
 * Construct through InjectMethods and ends with the shark initialised. The records must therefore
 * be filled before injection, since Construct already uses the body and the jaws.
 */
#pragma once
// SharkControl: the shark, an NPC built from the shark template. It holds the
// template's records (body, jaws, animator) and, from its inject method, its
// seven components in the order logic, animation, pick-up, motion, attack,
// toss, raycast, which it initialises (jaws first) and de-initialises in that
// order; each frame it caches its body's pose.
//
// Main thread.

#include <memory>
#include <tuple>
#include <type_traits>

#include "ai/npc/NpcCharacterControl.h"
#include "ai/shark/SharkAnimationData.h"
#include "ai/shark/SharkAnimationType.h"
#include "ai/shark/SharkPickupData.h"
#include "fighters/CharacterControl.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/damage/DamageCollisionsControl.h"

namespace Brawnex::AI {

using SharkAnimationComponent =
    Characters::ICharacterAnimationComponent<SharkAnimationType::Action, SharkAnimationType::Value>;

// Each DataHolder base adds one record type the shark can be asked for. A new record needs the
// base, a member, a HeldData override and a place in the installer's entity binding.
class SharkControl final : public NpcCharacterControl,
                           public Characters::detail::DataHolder<SharkAnimationData>,
                           public Characters::detail::DataHolder<Characters::CharacterPhysicalData>,
                           public Characters::detail::DataHolder<SharkPickupData>,
                           public Characters::detail::DataHolder<Characters::CharacterBodyData> {
public:
    void Construct(IBattleService& battleService,
                   std::shared_ptr<Characters::ICharacterBaseLogicComponent> baseLogic,
                   std::shared_ptr<SharkAnimationComponent> animation,
                   std::shared_ptr<Characters::ICharacterPickUpComponent> pickUp,
                   std::shared_ptr<Characters::ICharacterMotionComponent> motion,
                   std::shared_ptr<Characters::ICharacterAttackComponent> attack,
                   std::shared_ptr<Characters::ICharacterTossComponent> toss,
                   std::shared_ptr<Characters::ICharacterRaycastComponent> raycast,
                   const Characters::CharacterBaseParameters& characterBaseParameters);
    // The host's Construct is listed ahead of the shark's, which finishes by initialising the
    // components and so belongs last.
    static constexpr auto InjectMethods = std::tuple{
        &ComponentModelHost<Characters::ICharacterComponent>::Construct, &SharkControl::Construct};

    // Called from this class so that *this has the type SharkControl, whose InjectMethods include
    // the shark's own Construct.
    void InjectFrom(engine::DiContainer& container) override { container.Inject(*this); }

    engine::Rigidbody* CharacterRigidbody() const override {
        return physicalData.CharacterRigidbody();
    }
    /// The jaws, then every component in order.
    void Initialize() override;
    void DeInitialize() override;

    void Update() override;
    void OnDestroy() override;

    // Components keep references into these records, as the jaws component does with pickupData,
    // so the records must stay in place for as long as the components live.
    Characters::CharacterPhysicalData physicalData;
    Characters::CharacterBodyData bodyData;
    SharkAnimationData animationData;
    SharkPickupData pickupData;

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited first. The strings are the keys a visitor sees, so
        // renaming a member does not call for a new key.
        NpcCharacterControl::Fields(v);
        v("physicalData", physicalData);
        v("animationData", animationData);
        v("pickupData", pickupData);
    }

protected:
    // C++ cannot overload on the return type alone, so the unnamed type_identity argument selects
    // the record. It carries no data.
    const SharkAnimationData& HeldData(std::type_identity<SharkAnimationData>) const override {
        return animationData;
    }
    const Characters::CharacterPhysicalData& HeldData(
        std::type_identity<Characters::CharacterPhysicalData>) const override {
        return physicalData;
    }
    const SharkPickupData& HeldData(std::type_identity<SharkPickupData>) const override {
        return pickupData;
    }
    const Characters::CharacterBodyData& HeldData(
        std::type_identity<Characters::CharacterBodyData>) const override {
        return bodyData;
    }

private:
    void InitializeJaws();
    void CachePose();
};

}  // namespace Brawnex::AI
