/*
 * Fills an NPC's container with what a shark is made of. The control built beforehand is bound
 * under the entity and data contracts, through a pointer whose deleter does nothing, so the
 * container never destroys it. The components and states are then bound by contract, and
 * SharkControl::Construct receives the components as its arguments. Some of what they ask for,
 * such as SharkParameters, SharkCoordinator and the tickable manager, is not bound here and must
 * be resolvable from the container already.
 */
#include "ai/shark/SharkComponentsInstaller.h"

#include <memory>

#include "ai/contracts/AiInputParameters.h"
#include "ai/shark/SharkBackState.h"
#include "ai/shark/SharkBaseLogicComponent.h"
#include "ai/shark/SharkCharacterAnimationComponent.h"
#include "ai/shark/SharkCharacterAttackComponent.h"
#include "ai/shark/SharkCharacterMotionComponent.h"
#include "ai/shark/SharkCharacterPickUpComponent.h"
#include "ai/shark/SharkCharacterTossComponent.h"
#include "ai/shark/SharkChaseState.h"
#include "ai/shark/SharkControl.h"
#include "ai/shark/SharkSwimState.h"
#include "ai/shark/SharkThrowState.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "fighters/sensing/CharacterRaycastComponent.h"

namespace Brawnex::AI {

bool SharkComponentsInstaller::InstallNpcBindings(NpcType npcType, NpcCharacterControl& control,
                                                  engine::DiContainer& c) {
    // Both refusals come before the first Bind, so a false result leaves the container as it was.
    if (npcType != NpcType::Shark) return false;
    auto* shark = dynamic_cast<SharkControl*>(&control);
    if (!shark) return false;
    // Not FromInstance, which would inject the entity when a component first
    // resolves it; the factory injects it once, last.
    c.Bind<Core::IComponentModel<Characters::ICharacterComponent>, Characters::ICharacterEntity,
           Characters::IDataHoldable<Characters::CharacterPhysicalData>,
           Characters::IDataHoldable<Characters::CharacterBodyData>,
           Characters::IDataHoldable<SharkAnimationData>,
           Characters::IDataHoldable<SharkPickupData>>()
        .To<SharkControl>()
        .FromMethod([shark] { return std::shared_ptr<SharkControl>(shark, [](SharkControl*) {}); })
        .AsSingle();

    // One class answers to both contracts, as the component the control initialises and as the
    // machine the states ask to switch.
    c.Bind<Characters::ICharacterBaseLogicComponent, Characters::IAiStateMachineBehaviour>()
        .To<SharkBaseLogicComponent>()
        .AsSingle();
    c.Bind<Characters::ICharacterAttackComponent>().To<SharkCharacterAttackComponent>().AsSingle();
    c.Bind<Characters::ICharacterMotionComponent>().To<SharkCharacterMotionComponent>().AsSingle();
    // The pick-up contract only: the jaws' frame tick is never registered.
    c.Bind<Characters::ICharacterPickUpComponent>().To<SharkCharacterPickUpComponent>().AsSingle();
    c.Bind<SharkAnimationComponent>().To<SharkCharacterAnimationComponent>().AsSingle();
    // The hop adds itself to the tickable manager in Fly and removes itself when it ends.
    // Registering it for ticks here as well would advance its flight time twice a frame.
    c.Bind<Characters::ICharacterTossComponent>().To<SharkCharacterTossComponent>().AsSingle();
    c.Bind<Characters::ICharacterRaycastComponent>()
        .To<Characters::CharacterRaycastComponent>()
        .AsSingle();
    c.Bind<Characters::CharacterBaseParameters>().FromInstance(
        playerSettings.PlayerCharacterBaseParameters());
    // The states share one contract and are told apart by type: the chase switches to
    // SharkBackState by naming it, so a state that is a switch target needs its own line here.
    c.Bind<Characters::IAiCharacterBaseLogicState>().To<SharkSwimState>().AsSingle();
    c.Bind<Characters::IAiCharacterBaseLogicState>().To<SharkThrowState>().AsSingle();
    c.Bind<Characters::IAiCharacterBaseLogicState>().To<SharkChaseState>().AsSingle();
    c.Bind<Characters::IAiCharacterBaseLogicState>().To<SharkBackState>().AsSingle();
    return true;
}

}  // namespace Brawnex::AI
