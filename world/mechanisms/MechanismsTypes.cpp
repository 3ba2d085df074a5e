/*
 * Enters the mechanism components in the engine's type registry under fixed string names. Each
 * entry gives the class, its base and, for some, the methods that scene events may call by name.
 * The shown classes with a Construct method that takes services go through
 * RegisterInjectableComponent, those without one through RegisterComponent. A class that gains or
 * loses such a method has to change its call here as well.
 */
#include "world/mechanisms/MechanismsTypes.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/di/SceneInjectors.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RegisterComponent.h"
#include "world/mechanisms/ActivateTutorialAiTriggerControl.h"
#include "world/mechanisms/ActiveHandController.h"
#include "world/mechanisms/AutomaticSlidingDoorControl.h"
#include "world/mechanisms/ChangeRevivePointTriggerControl.h"
#include "world/mechanisms/DoorPitControl.h"
#include "world/mechanisms/ElevatorDoors.h"
#include "world/mechanisms/FloorButton.h"
#include "world/mechanisms/HarvesterController.h"
#include "world/mechanisms/LevelArmControl.h"
#include "world/mechanisms/LiftingPlatformController.h"
#include "world/mechanisms/LineSawMechanismControl.h"
#include "world/mechanisms/OneEnemyTriggerControl.h"
#include "world/mechanisms/PlayerTriggerControl.h"
#include "world/mechanisms/RotationGateControl.h"
#include "world/mechanisms/SpikeTrapMechanismControl.h"
#include "world/mechanisms/TeleportMechanismController.h"
#include "world/mechanisms/TrainController.h"
#include "world/mechanisms/TrapMovementMechanismControl.h"
#include "world/mechanisms/TruckController.h"
#include "world/mechanisms/TrucksMapMovingSystemController.h"
#include "world/mechanisms/TriggerGateMechanismControl.h"
#include "world/mechanisms/TurnstileDoorControl.h"

namespace Brawnex::World {

// The names are plain strings, so renaming a class or method in C++ leaves them as they are; data
// that uses a name depends on the string, not on the C++ identifier.
void RegisterMechanismsTypes() {
    using engine::MonoBehaviour;
    engine::RegisterComponent<ChangeRevivePointTriggerControl, MonoBehaviour>(
        "Brawnex.World.ChangeRevivePointTriggerControl");
    engine::RegisterInjectableComponent<ActivateTutorialAiTriggerControl, MonoBehaviour>(
        "Brawnex.World.ActivateTutorialAiTriggerControl");
    // Injectable because its Construct takes the battle service whose deaths it watches.
    engine::RegisterInjectableComponent<OneEnemyTriggerControl, MonoBehaviour>(
        "Brawnex.World.OneEnemyTriggerControl");
    // A source of events rather than a target: it raises OnPlayerTriggered, a scene event held in
    // its fields, and so lists no event method.
    engine::RegisterComponent<PlayerTriggerControl, MonoBehaviour>(
        "Brawnex.World.PlayerTriggerControl");
    // Its SetGateStatus takes two flags and is not offered to scene events; code has to call it.
    engine::RegisterComponent<RotationGateControl, MonoBehaviour>(
        "Brawnex.World.RotationGateControl");
    // Open and close have separate event names, each with an immediate variant, so the choice lies
    // in the method picked.
    engine::RegisterComponent<TriggerGateMechanismControl, MonoBehaviour>(
        "Brawnex.World.TriggerGateMechanismControl")
        .EventMethod("SetGateStatusOpen", &TriggerGateMechanismControl::SetGateStatusOpen)
        .EventMethod("SetGateStatusClose", &TriggerGateMechanismControl::SetGateStatusClose)
        .EventMethod("SetGateStatusOpenImmediately",
                     &TriggerGateMechanismControl::SetGateStatusOpenImmediately)
        .EventMethod("SetGateStatusCloseImmediately",
                     &TriggerGateMechanismControl::SetGateStatusCloseImmediately);
    engine::RegisterComponent<TurnstileDoorControl, MonoBehaviour>(
        "Brawnex.World.TurnstileDoorControl")
        .EventMethod("OpenDoor", &TurnstileDoorControl::OpenDoor)
        .EventMethod("CloseDoor", &TurnstileDoorControl::CloseDoor)
        .EventMethod("StopTween", &TurnstileDoorControl::StopTween);
    // Both overloads share one event name. The explicit signature picks the overload, since the
    // address of an overloaded method is ambiguous without it.
    engine::RegisterComponent<AutomaticSlidingDoorControl, MonoBehaviour>(
        "Brawnex.World.AutomaticSlidingDoorControl")
        .EventMethod<void()>("ChangeDoorStatus", &AutomaticSlidingDoorControl::ChangeDoorStatus)
        .EventMethod<void(bool)>("ChangeDoorStatus",
                                 &AutomaticSlidingDoorControl::ChangeDoorStatus);
    // SetDoorsStatus is overloaded too, hence the signatures on those two entries and none on the
    // others.
    engine::RegisterInjectableComponent<DoorPitControl, MonoBehaviour>(
        "Brawnex.World.DoorPitControl")
        .EventMethod("OnInteractWithDoor", &DoorPitControl::OnInteractWithDoor)
        .EventMethod<void(bool)>("SetDoorsStatus", &DoorPitControl::SetDoorsStatus)
        .EventMethod<void()>("SetDoorsStatus", &DoorPitControl::SetDoorsStatus)
        .EventMethod("SetFireEffectsActive", &DoorPitControl::SetFireEffectsActive);
    engine::RegisterInjectableComponent<ActiveHandController, MonoBehaviour>(
        "Brawnex.World.ActiveHandController")
        .EventMethod("SetColliderActive", &ActiveHandController::SetColliderActive);
    engine::RegisterComponent<LevelArmControl, MonoBehaviour>("Brawnex.World.LevelArmControl");
    // The trucks road.
    engine::RegisterInjectableComponent<TruckController, MonoBehaviour>(
        "Brawnex.World.TruckController");
    engine::RegisterInjectableComponent<TrucksMapMovingSystemController, MonoBehaviour>(
        "Brawnex.World.TrucksMapMovingSystemController");
    // Moving mechanisms.
    engine::RegisterInjectableComponent<TrainController, MonoBehaviour>(
        "Brawnex.World.TrainController");
    // Registered on the TypeRegistry directly, unlike the other entries, and ahead of the saw and
    // spike types, which name it as their base.
    engine::TypeRegistry::Instance().Register<TrapMovementMechanismControl, MonoBehaviour>(
        "Brawnex.World.TrapMovementMechanismControl");
    // The base given here matches the C++ one, whose Fields the saw calls before adding its two
    // spark references.
    engine::RegisterComponent<LineSawMechanismControl, TrapMovementMechanismControl>(
        "Brawnex.World.LineSawMechanismControl");
    // Adds no fields of its own; it differs from its base in behaviour alone.
    engine::RegisterComponent<SpikeTrapMechanismControl, TrapMovementMechanismControl>(
        "Brawnex.World.SpikeTrapMechanismControl");
    // Injectable for its optional effects service.
    engine::RegisterInjectableComponent<TeleportMechanismController, MonoBehaviour>(
        "Brawnex.World.TeleportMechanismController");
    // SetPlatformUp and SetPlatformDown are left out on purpose of state: they skip the broken
    // check and do not update isActiveOnStart, while the two methods listed do both.
    engine::RegisterComponent<LiftingPlatformController, MonoBehaviour>(
        "Brawnex.World.LiftingPlatformController")
        .EventMethod("ChangeStatus", &LiftingPlatformController::ChangeStatus)
        .EventMethod("SetStatus", &LiftingPlatformController::SetStatus);
    engine::RegisterComponent<FloorButton, MonoBehaviour>("Brawnex.World.FloorButton");
    engine::RegisterComponent<ElevatorDoors, MonoBehaviour>("Brawnex.World.ElevatorDoors");
    // SetIsMoving is the one method of this component that scene events can name.
    engine::RegisterComponent<HarvesterController, MonoBehaviour>(
        "Brawnex.World.HarvesterController")
        .EventMethod("SetIsMoving", &HarvesterController::SetIsMoving);
}

}  // namespace Brawnex::World
