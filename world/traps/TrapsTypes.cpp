/*
 * Ties each component class of the arena's traps to a full name, a base type and the methods that
 * scene events may call by name. Kinds that need nothing beyond SetTrapEnabled go through the
 * RegisterTrap helper, and the others chain their own event methods. Within the list a base comes
 * before the kinds derived from it, as with KillTrap before WaterTrap. The names are plain
 * strings, so renaming a C++ class or method does not change them.
 */
#include "world/traps/TrapsTypes.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/di/SceneInjectors.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RegisterComponent.h"
#include "services/installers/SubSceneMonoInstaller.h"
#include "world/traps/FakeKillTrap.h"
#include "world/traps/FanController.h"
#include "world/traps/GasCameraKillTrap.h"
#include "world/traps/GasCameraTrapControl.h"
#include "world/traps/GasFlaskTrap.h"
#include "world/traps/GeyserTrap.h"
#include "world/traps/GoalSignalController.h"
#include "world/traps/HockeyCourtGoalTrapControl.h"
#include "world/traps/HockeyGoalFakeKillTrap.h"
#include "world/traps/IceHoleTrap.h"
#include "world/traps/InteractableObjectElement.h"
#include "world/traps/KillTrap.h"
#include "world/traps/LaserBeamControl.h"
#include "world/traps/LaserStationKillTrap.h"
#include "world/traps/LaserStationTrapControl.h"
#include "world/traps/MagneticsTrap.h"
#include "world/traps/MoveDownTrap.h"
#include "world/traps/MovementTrap.h"
#include "world/traps/PalletTrap.h"
#include "world/traps/PushTrap.h"
#include "world/traps/SlowdownTrap.h"
#include "world/traps/SwitchableFanController.h"
#include "world/traps/SwitchableFanControllerWithDoors.h"
#include "world/traps/SwitchableFanControllerWithLamps.h"
#include "world/traps/TeleportTrap.h"
#include "world/traps/TossTrap.h"
#include "world/traps/UnconsciousTrap.h"
#include "world/traps/TrapsManager.h"
#include "world/traps/TrapsManagerInstaller.h"
#include "world/traps/WaterTrap.h"

namespace Brawnex::Traps {

namespace {

/// A trap kind: made by files, injected with its sounds, switched by scene events.
template <class T, class Base>
void RegisterTrap(std::string_view fullName) {
    // The method pointer names Trap, so one template body serves every kind derived from it. The
    // helper returns nothing, which ends the chain here: a kind with a second event method has to
    // be registered in full, as UnconsciousTrap is below.
    engine::RegisterInjectableComponent<T, Base>(fullName).EventMethod("SetTrapEnabled",
                                                                       &Trap::SetTrapEnabled);
}

}  // namespace

void RegisterTrapsTypes() {
    // The abstract base, so that lookups by base type find every kind.
    engine::TypeRegistry::Instance().Register<Trap, engine::MonoBehaviour>("Brawnex.Traps.Trap");
    // The base given here does not decide what the AI sees as a kill trap. TrapsManager goes by
    // what TrapTypes() returns, so an UnconsciousTrap with a death delay of 3 counts as one
    // although its base is Trap.
    RegisterTrap<KillTrap, Trap>("Brawnex.Traps.KillTrap");
    RegisterTrap<LaserStationKillTrap, KillTrap>("Brawnex.Traps.LaserStationKillTrap");
    RegisterTrap<WaterTrap, KillTrap>("Brawnex.Traps.WaterTrap");
    // Its base is Trap and not KillTrap, so a lookup by KillTrap does not cover it or the hockey
    // goal variant derived from it.
    RegisterTrap<FakeKillTrap, Trap>("Brawnex.Traps.FakeKillTrap");
    RegisterTrap<HockeyGoalFakeKillTrap, FakeKillTrap>("Brawnex.Traps.HockeyGoalFakeKillTrap");
    // A KillTrap in its own right, unlike the other types here whose names end in TrapControl. It
    // is written out because DisableAllLamps comes on top of the usual switch.
    engine::RegisterInjectableComponent<HockeyCourtGoalTrapControl, KillTrap>(
        "Brawnex.Traps.HockeyCourtGoalTrapControl")
        .EventMethod("SetTrapEnabled", &Trap::SetTrapEnabled)
        .EventMethod("DisableAllLamps", &HockeyCourtGoalTrapControl::DisableAllLamps);
    // A plain component with no injection and no SetTrapEnabled; events reach its lamp through
    // these two names only.
    engine::RegisterComponent<GoalSignalController, engine::MonoBehaviour>(
        "Brawnex.Traps.GoalSignalController")
        .EventMethod("Initialize", &GoalSignalController::Initialize)
        .EventMethod("EnableLamp", &GoalSignalController::EnableLamp);
    // Force traps.
    RegisterTrap<PushTrap, Trap>("Brawnex.Traps.PushTrap");
    RegisterTrap<SlowdownTrap, Trap>("Brawnex.Traps.SlowdownTrap");
    RegisterTrap<TossTrap, Trap>("Brawnex.Traps.TossTrap");
    RegisterTrap<MoveDownTrap, Trap>("Brawnex.Traps.MoveDownTrap");
    RegisterTrap<MovementTrap, Trap>("Brawnex.Traps.MovementTrap");
    RegisterTrap<PalletTrap, Trap>("Brawnex.Traps.PalletTrap");
    RegisterTrap<TeleportTrap, Trap>("Brawnex.Traps.TeleportTrap");
    // Gas traps.
    engine::RegisterInjectableComponent<UnconsciousTrap, Trap>("Brawnex.Traps.UnconsciousTrap")
        .EventMethod("SetTrapEnabled", &Trap::SetTrapEnabled)
        .EventMethod("KillAllInTrapImmediately", &UnconsciousTrap::KillAllInTrapImmediately);
    // Repeats both event methods of UnconsciousTrap under its own registration.
    // KillAllInTrapImmediately is not virtual, so this pointer runs the UnconsciousTrap version,
    // which does nothing unless TrapTypes() returns Kill.
    engine::RegisterInjectableComponent<GasCameraKillTrap, UnconsciousTrap>(
        "Brawnex.Traps.GasCameraKillTrap")
        .EventMethod("SetTrapEnabled", &Trap::SetTrapEnabled)
        .EventMethod("KillAllInTrapImmediately", &UnconsciousTrap::KillAllInTrapImmediately);
    // Registered under MonoBehaviour, so a lookup by Trap does not return it.
    engine::RegisterComponent<GasCameraTrapControl, engine::MonoBehaviour>(
        "Brawnex.Traps.GasCameraTrapControl")
        .EventMethod("SetDoorCloseStatus", &GasCameraTrapControl::SetDoorCloseStatus)
        .EventMethod("SetDoorOpenStatus", &GasCameraTrapControl::SetDoorOpenStatus)
        .EventMethod("ActivateDeathTrap", &GasCameraTrapControl::ActivateDeathTrap);
    RegisterTrap<GasFlaskTrap, Trap>("Brawnex.Traps.GasFlaskTrap");
    RegisterTrap<MagneticsTrap, Trap>("Brawnex.Traps.MagneticsTrap");
    RegisterTrap<GeyserTrap, MagneticsTrap>("Brawnex.Traps.GeyserTrap");
    // The fans form a chain of their own under MonoBehaviour: the switchable one extends the plain
    // one, and the variants with doors and with lamps both extend the switchable one. None of the
    // four gets an event method here.
    engine::RegisterComponent<FanController, engine::MonoBehaviour>("Brawnex.Traps.FanController");
    engine::RegisterComponent<SwitchableFanController, FanController>(
        "Brawnex.Traps.SwitchableFanController");
    engine::RegisterComponent<SwitchableFanControllerWithDoors, SwitchableFanController>(
        "Brawnex.Traps.SwitchableFanControllerWithDoors");
    engine::RegisterComponent<SwitchableFanControllerWithLamps, SwitchableFanController>(
        "Brawnex.Traps.SwitchableFanControllerWithLamps");
    // Its base is MonoBehaviour in spite of the name, so code that searches for Trap components
    // passes it by.
    engine::RegisterComponent<IceHoleTrap, engine::MonoBehaviour>("Brawnex.Traps.IceHoleTrap");
    engine::RegisterComponent<LaserBeamControl, engine::MonoBehaviour>(
        "Brawnex.Traps.LaserBeamControl")
        .EventMethod("SetActiveLaserBeam", &LaserBeamControl::SetActiveLaserBeam);
    // Injected like the traps, yet not registered as one; events switch it through
    // SetLaserWorkStatus instead of SetTrapEnabled.
    engine::RegisterInjectableComponent<LaserStationTrapControl, engine::MonoBehaviour>(
        "Brawnex.Traps.LaserStationTrapControl")
        .EventMethod("SetLaserWorkStatus", &LaserStationTrapControl::SetLaserWorkStatus);
    // The type a trap receives in OnInteractableObjectTrapIn and OnInteractableObjectTrapOut.
    // UnconsciousTrap overrides both with empty bodies, so gas leaves these objects alone.
    engine::RegisterComponent<InteractableObjectElement, engine::MonoBehaviour>(
        "Brawnex.Traps.InteractableObjectElement");
    // Only the component base is named here. Users of ITrapsManager get the manager from the
    // container binding that the installer below makes.
    engine::RegisterComponent<TrapsManager, engine::MonoBehaviour>("Brawnex.Traps.TrapsManager");
    engine::RegisterComponent<TrapsManagerInstaller, SubSceneMonoInstaller>(
        "Brawnex.Traps.TrapsManagerInstaller");
}

}  // namespace Brawnex::Traps
