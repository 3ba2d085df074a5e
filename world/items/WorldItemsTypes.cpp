/*
 * Enters the item types in the engine's registries under fixed text names, all in one call.
 * Component entries also name the C++ base of the type, and PickableItemController is entered
 * ahead of the two controllers that derive from it. The names are spelt out by hand, so renaming a
 * class in C++ leaves its registered name as it was.
 */
#include "world/items/WorldItemsTypes.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/SceneInjectors.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/json/RegisterRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/installers/SubSceneMonoInstaller.h"
#include "world/contracts/items/TakeUpItemJointOptions.h"
#include "world/items/FighterPickableItemController.h"
#include "world/items/ItemHandPoint.h"
#include "world/items/ItemServiceInstaller.h"
#include "world/items/ItemSettingsInstaller.h"
#include "world/items/ItemSpawner.h"
#include "world/items/SceneWeaponInstaller.h"
#include "world/items/WeaponController.h"

namespace Brawnex::Items {

void RegisterWorldItemsTypes() {
    engine::RegisterRecord<TakeUpItemJointOptions>("Brawnex.Items.TakeUpItemJointOptions");
    engine::RegisterRecord<ItemSettingsInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Items.ItemSettingsInstaller");
    engine::RegisterComponent<ItemServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Items.ItemServiceInstaller");
    // The injectable form goes with a class such as this one, whose Construct takes the effect
    // service as an argument.
    engine::RegisterInjectableComponent<PickableItemController, engine::MonoBehaviour>(
        "Brawnex.Items.PickableItemController");
    engine::RegisterInjectableComponent<WeaponController, PickableItemController>(
        "Brawnex.Items.WeaponController");
    engine::RegisterInjectableComponent<FighterPickableItemController, PickableItemController>(
        "Brawnex.Items.FighterPickableItemController");
    engine::RegisterComponent<ItemHandPoint, engine::MonoBehaviour>("Brawnex.Items.ItemHandPoint");
    engine::RegisterInjectableComponent<ItemSpawner, engine::MonoBehaviour>(
        "Brawnex.Items.ItemSpawner");
    // The arena installers' base; the factories find them by it.
    engine::TypeRegistry::Instance().Register<SubSceneMonoInstaller, engine::MonoInstaller>(
        "Brawnex.SubSceneMonoInstaller");
    // Names SubSceneMonoInstaller, entered just above, as its base; that link is what lets a
    // search by the base arrive at this installer.
    engine::RegisterComponent<SceneWeaponInstaller, SubSceneMonoInstaller>(
        "Brawnex.Items.SceneWeaponInstaller");
}

}  // namespace Brawnex::Items
