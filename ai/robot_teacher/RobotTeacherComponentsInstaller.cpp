/*
 * Fills a dependency container with what one robot teacher needs, after checking that the request
 * really concerns one. The robot already exists when this runs, so it is bound as a borrowed
 * object, while its components and states are bound by type for the container to create. The
 * component contracts bound here are the ones that RobotTeacherControl::Construct takes as
 * parameters, so the two lists have to change together.
 */
#include "ai/robot_teacher/RobotTeacherComponentsInstaller.h"

#include <memory>

#include "ai/contracts/AiInputParameters.h"
#include "ai/robot_teacher/RobotTeacherAttackComponent.h"
#include "ai/robot_teacher/RobotTeacherAttackTargetState.h"
#include "ai/robot_teacher/RobotTeacherBaseLogicComponent.h"
#include "ai/robot_teacher/RobotTeacherConsciousEffectComponent.h"
#include "ai/robot_teacher/RobotTeacherControl.h"
#include "ai/robot_teacher/RobotTeacherEffectsComponent.h"
#include "ai/robot_teacher/RobotTeacherGrabAndDropTargetState.h"
#include "ai/robot_teacher/RobotTeacherIdleState.h"
#include "ai/robot_teacher/RobotTeacherLiveComponent.h"
#include "ai/robot_teacher/RobotTeacherMotionComponent.h"
#include "ai/robot_teacher/RobotTeacherMoveToAttackTargetState.h"
#include "ai/robot_teacher/RobotTeacherPickUpComponent.h"
#include "ai/robot_teacher/RobotTeacherRaycastComponent.h"
#include "ai/robot_teacher/RobotTeacherReturnToIdlePointState.h"
#include "ai/robot_teacher/RobotTeacherSearchTargetState.h"
#include "ai/robot_teacher/RobotTeacherSoundComponent.h"
#include "ai/robot_teacher/RobotTeacherSpawnComponent.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "fighters/weapon/CharacterNonWeaponComponent.h"

namespace Brawnex::AI {

bool RobotTeacherComponentsInstaller::InstallNpcBindings(NpcType npcType,
                                                         NpcCharacterControl& control,
                                                         engine::DiContainer& c) {
    // Other kinds leave before the container is touched, so a false result means that nothing was
    // bound.
    if (npcType != NpcType::RobotTeacher) return false;
    // The kind and the actual class are checked separately: a control of another class is refused
    // even when npcType says RobotTeacher, again with no binding made.
    auto* robot = dynamic_cast<RobotTeacherControl*>(&control);
    if (!robot) return false;
    using namespace Characters;
    // Not FromInstance, which would inject the entity when a component first
    // resolves it; the factory injects it once, last.
    c.Bind<Core::IComponentModel<ICharacterComponent>, ICharacterEntity,
           IDataHoldable<CharacterPhysicalData>, IDataHoldable<CharacterBodyData>,
           IDataHoldable<RobotTeacherSoundData>, IDataHoldable<RobotTeacherAnimationData>,
           IDataHoldable<RobotTeacherWheelPartsData>, IDataHoldable<RobotTeacherRaycastData>>()
        .To<RobotTeacherControl>()
        .FromMethod([robot] {
            // The empty deleter makes this shared pointer a non-owning handle: releasing the last
            // copy does not delete the robot. The robot therefore has to outlive whatever uses the
            // pointer.
            return std::shared_ptr<RobotTeacherControl>(robot, [](RobotTeacherControl*) {});
        })
        .AsSingle();

    // Both contracts sit in one binding, so the component that drives the states and the object
    // through which a state calls SwitchState are the same brain. Two separate bindings could give
    // the states a second brain that nobody runs.
    c.Bind<ICharacterBaseLogicComponent, IAiStateMachineBehaviour>()
        .To<RobotTeacherBaseLogicComponent>()
        .AsSingle();
    c.Bind<ICharacterAttackComponent>().To<RobotTeacherAttackComponent>().AsSingle();
    c.Bind<ICharacterMotionComponent>().To<RobotTeacherMotionComponent>().AsSingle();
    c.Bind<ICharacterEffectsComponent<>>().To<RobotTeacherEffectsComponent>().AsSingle();
    c.Bind<ICharacterPickUpComponent>().To<RobotTeacherPickUpComponent>().AsSingle();
    // Construct takes a weapon component too, so this contract needs a binding although the robot
    // uses the non-weapon implementation.
    c.Bind<ICharacterWeaponComponent>().To<CharacterNonWeaponComponent>().AsSingle();
    // The sound and animation contracts are templates fixed to the robot's own enums. A binding
    // for another enum would be a different type and would not satisfy Construct.
    c.Bind<RobotTeacherSound>().To<RobotTeacherSoundComponent>().AsSingle();
    c.Bind<RobotTeacherAnimation>().To<RobotTeacherAnimationComponent>().AsSingle();
    c.Bind<ICharacterLiveComponent>().To<RobotTeacherLiveComponent>().AsSingle();
    c.Bind<ICharacterConsciousEffectComponent>()
        .To<RobotTeacherConsciousEffectComponent>()
        .AsSingle();
    c.Bind<ICharacterSpawnComponent>().To<RobotTeacherSpawnComponent>().AsSingle();
    c.Bind<ICharacterRaycastComponent>().To<RobotTeacherRaycastComponent>().AsSingle();
    // These values come from the settings reference given to this installer's constructor, so the
    // settings must still be alive when a robot is installed.
    c.Bind<CharacterBaseParameters>().FromInstance(playerSettings.PlayerCharacterBaseParameters());
    // The six states share one contract and add up to a list instead of replacing one another.
    // Keep the idle state first when adding or moving a line.
    c.Bind<IAiCharacterBaseLogicState>().To<RobotTeacherIdleState>().AsSingle();
    c.Bind<IAiCharacterBaseLogicState>().To<RobotTeacherSearchTargetState>().AsSingle();
    c.Bind<IAiCharacterBaseLogicState>().To<RobotTeacherMoveToAttackTargetState>().AsSingle();
    c.Bind<IAiCharacterBaseLogicState>().To<RobotTeacherAttackTargetState>().AsSingle();
    c.Bind<IAiCharacterBaseLogicState>().To<RobotTeacherGrabAndDropTargetState>().AsSingle();
    c.Bind<IAiCharacterBaseLogicState>().To<RobotTeacherReturnToIdlePointState>().AsSingle();
    return true;
}

}  // namespace Brawnex::AI
