/*
 * Combines three roles in one object: the character entity, the owner of its data records and the
 * target of its own injection. Records are filled through Fields and reach the components as const
 * references through the HeldData overloads, so a component reads the robot's own record and not a
 * copy. InjectFrom starts the injection, which leads through the methods listed in InjectMethods
 * to Construct, where the components are registered and started. The records have to be filled
 * before that point, because Construct already uses the body and physical data.
 */
#pragma once
// RobotTeacherControl: the robot teacher, an NPC built from its template. It
// holds the template's records (body and hands, sounds, animator, wheels,
// vision cone) and, from its inject method, its twelve components in the
// order logic, animation, pick-up, sound, motion, attack, effects, weapon,
// live, conscious effect, spawn, raycast, which it initialises (the hands
// first) and de-initialises in that order; each frame it caches its body's pose.
//
// Main thread.

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ai/npc/NpcCharacterControl.h"
#include "ai/robot_teacher/RobotTeacherAnimationComponent.h"
#include "ai/robot_teacher/RobotTeacherAnimationData.h"
#include "ai/robot_teacher/RobotTeacherRaycastData.h"
#include "ai/robot_teacher/RobotTeacherSoundData.h"
#include "ai/robot_teacher/RobotTeacherSoundType.h"
#include "ai/robot_teacher/RobotTeacherWheelPartsData.h"
#include "fighters/CharacterControl.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"

namespace Brawnex::AI {

using RobotTeacherSound = Characters::ICharacterSoundComponent<RobotTeacherSoundType>;

// There is one DataHolder base for each record type, so a component can ask for just the record it
// needs without knowing this class. A new record needs a base here, a member, a HeldData overload,
// a line in Fields and an entry in the installer's binding.
class RobotTeacherControl final
    : public NpcCharacterControl,
      public Characters::detail::DataHolder<Characters::CharacterPhysicalData>,
      public Characters::detail::DataHolder<Characters::CharacterBodyData>,
      public Characters::detail::DataHolder<RobotTeacherSoundData>,
      public Characters::detail::DataHolder<RobotTeacherAnimationData>,
      public Characters::detail::DataHolder<RobotTeacherWheelPartsData>,
      public Characters::detail::DataHolder<RobotTeacherRaycastData> {
public:
    /// The battle service is received and not kept.
    void Construct(IBattleService& battleService,
                   std::shared_ptr<Characters::ICharacterBaseLogicComponent> baseLogic,
                   std::shared_ptr<RobotTeacherAnimation> animation,
                   std::shared_ptr<Characters::ICharacterPickUpComponent> pickUp,
                   std::shared_ptr<RobotTeacherSound> sound,
                   std::shared_ptr<Characters::ICharacterMotionComponent> motion,
                   std::shared_ptr<Characters::ICharacterAttackComponent> attack,
                   std::shared_ptr<Characters::ICharacterEffectsComponent<>> effects,
                   std::shared_ptr<Characters::ICharacterWeaponComponent> weapon,
                   std::shared_ptr<Characters::ICharacterLiveComponent> live,
                   std::shared_ptr<Characters::ICharacterConsciousEffectComponent> conscious,
                   std::shared_ptr<Characters::ICharacterSpawnComponent> spawn,
                   std::shared_ptr<Characters::ICharacterRaycastComponent> raycast,
                   const Characters::CharacterBaseParameters& characterBaseParameters);
    // The host's Construct has to be named explicitly, because the Construct declared in this
    // class hides the inherited one. It is listed ahead of the robot's own, which uses the
    // component setters.
    static constexpr auto InjectMethods =
        std::tuple{&ComponentModelHost<Characters::ICharacterComponent>::Construct,
                   &RobotTeacherControl::Construct};

    // Overridden here so that *this has the type RobotTeacherControl when it reaches the
    // container. The same line in a base class would pass the base type, whose static members do
    // not include this InjectMethods.
    void InjectFrom(engine::DiContainer& container) override { container.Inject(*this); }

    // This is the same body whose pose CachePose stores.
    engine::Rigidbody* CharacterRigidbody() const override {
        return physicalData.CharacterRigidbody();
    }
    void Initialize() override;
    void DeInitialize() override;

    // Only the pose is refreshed here; decisions and movement are made in the brain's
    // HandleBaseLogic.
    void Update() override;
    void OnDestroy() override;

    // The records are direct members, so they live exactly as long as the robot.
    // RobotTeacherAttackComponent, for one, keeps a reference to the body data instead of a copy,
    // and must not be used after the robot is gone.
    Characters::CharacterPhysicalData physicalData;
    Characters::CharacterBodyData bodyData;
    RobotTeacherSoundData soundData;
    RobotTeacherAnimationData animationData;
    RobotTeacherWheelPartsData wheelsData;
    RobotTeacherRaycastData raycastData;

    // Visits the base class's fields first and then each record under its member name. A record
    // left out here would keep its defaults, whatever the visitor supplies.
    template <class V>
    void Fields(V& v) {
        NpcCharacterControl::Fields(v);
        v("physicalData", physicalData);
        v("bodyData", bodyData);
        v("soundData", soundData);
        v("animationData", animationData);
        v("wheelsData", wheelsData);
        v("raycastData", raycastData);
    }

protected:
    // Overloads cannot differ by return type alone, so the empty std::type_identity argument
    // selects the record: a tag for CharacterBodyData picks the next overload instead of this one.
    // The tag carries no data and is left unnamed.
    const Characters::CharacterPhysicalData& HeldData(
        std::type_identity<Characters::CharacterPhysicalData>) const override {
        return physicalData;
    }
    const Characters::CharacterBodyData& HeldData(
        std::type_identity<Characters::CharacterBodyData>) const override {
        return bodyData;
    }
    const RobotTeacherSoundData& HeldData(std::type_identity<RobotTeacherSoundData>) const override {
        return soundData;
    }
    const RobotTeacherAnimationData& HeldData(
        std::type_identity<RobotTeacherAnimationData>) const override {
        return animationData;
    }
    const RobotTeacherWheelPartsData& HeldData(
        std::type_identity<RobotTeacherWheelPartsData>) const override {
        return wheelsData;
    }
    const RobotTeacherRaycastData& HeldData(
        std::type_identity<RobotTeacherRaycastData>) const override {
        return raycastData;
    }

private:
    // Called from Construct alone, after the components are registered and before they are
    // initialised.
    void InitializeHands();
    // Shared by Construct, for the first pose, and Update, for the later ones.
    void CachePose();
};

}  // namespace Brawnex::AI
