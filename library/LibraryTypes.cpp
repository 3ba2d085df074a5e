/*
 * Ties the library's C++ types to the names under which the engine's type registry knows them.
 * Plain records and settings assets come first, then scene components, all in one function. The
 * self-instancing services sit in two further functions, because the order of those calls decides
 * the order in which the services start. Each string is a lasting identifier, separate from the
 * C++ name beside it.
 */
#include "library/LibraryTypes.h"

#include "engine/json/RegisterRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RegisterComponent.h"
#include "library/abtest/ABTest.h"
#include "library/autoreferences/AutoReferencesManager.h"
#include "library/autoreferences/ReferencesMap.h"
#include "library/autoreferences/ReferencesMapContainer.h"
#include "library/autoreferences/SceneReferencesContext.h"
#include "library/autoreferences/SettingsAssetReferencesContext.h"
#include "library/autoreferences/SettingsAssetReferencesContextContainer.h"
#include "library/logs/GUILogs.h"
#include "library/pools/ObjectPool.h"
#include "library/save/ExampleData.h"
#include "library/singletons/RegisterSelfInstancing.h"
#include "library/singletons/SceneUpdateService.h"
#include "library/singletons/SelfInstancingTemplates.h"
#include "library/singletons/UpdatableObject.h"
#include "library/tooltips/Example.h"
#include "library/tooltips/Tooltip.h"
#include "library/tooltips/TooltipHandler.h"
#include "library/tooltips/Tooltips.h"
#include "library/tooltips/TooltipsSettings.h"
#include "library/tutorial/TutorialBehavior.h"
#include "library/tutorial/TutorialController.h"
#include "library/tutorial/TutorialSettings.h"
#include "library/tutorial/TutorialStage.h"
#include "library/version/VersionHandler.h"
#include "library/version/VersionHandlerSettings.h"

namespace Module::General {

// Stored data can refer to types by name, as the auto-references do, so changing a string here
// leaves names already stored unresolved, while renaming only the C++ class does no such harm. A
// new library type needs its own line here, in the group that matches its kind.
void RegisterLibraryTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.SetModuleForNamespace("Module.General", "GeneralModule");
    engine::RegisterRecord<DataSaveHolderData>("Module.General.DataSaveHolderData");
    // The name need not mirror the C++ type: ExampleDataRecord is registered as the nested Data of
    // ExampleData, written with a plus sign. Its second template argument is the record registered
    // just above.
    engine::RegisterRecord<ExampleDataRecord, DataSaveHolderData>(
        "Module.General.ExampleData+Data");

    engine::RegisterRecord<SelfInstancingTemplates>("Module.General.SelfInstancingTemplates");
    engine::RegisterRecord<VersionHandlerSettings>("Module.General.VersionHandlerSettings");
    engine::RegisterRecord<ABTestSettings>("Module.General.ABTestSettings");
    engine::RegisterRecord<TestGroupParameters>("Module.General.TestGroupParameters");
    engine::RegisterRecord<TutorialSettings>("Module.General.TutorialSettings");
    // Settings assets: the game's tutorials and stages are listed for
    // injection as settings assets.
    engine::RegisterRecord<TutorialBehavior, engine::SettingsAsset>(
        "Module.General.TutorialBehavior");
    engine::RegisterRecord<TutorialStage, engine::SettingsAsset>("Module.General.TutorialStage");
    engine::RegisterRecord<TooltipsSettings, engine::SettingsAsset>(
        "Module.General.TooltipsSettings");

    using namespace AutoReferences;
    // The using-directive shortens only the C++ names. The strings still have to spell out the
    // AutoReferences part, and it ends with this function, which is why the service registration
    // further down qualifies AutoReferencesManager itself.
    engine::RegisterRecord<ReferencesMap, engine::SettingsAsset>(
        "Module.General.AutoReferences.ReferencesMap");
    engine::RegisterRecord<ReferencesMapContainer, engine::SettingsAsset>(
        "Module.General.AutoReferences.ReferencesMapContainer");
    engine::RegisterRecord<SettingsAssetReferencesContext, engine::SettingsAsset>(
        "Module.General.AutoReferences.SettingsAssetReferencesContext");
    engine::RegisterRecord<SettingsAssetReferencesContextContainer, engine::SettingsAsset>(
        "Module.General.AutoReferences.SettingsAssetReferencesContextContainer");

    // SelfInstancingMono is also the second template argument of every service registration in the
    // two functions below.
    engine::RegisterComponent<SelfInstancingMono, engine::MonoBehaviour>(
        "Module.General.SelfInstancingMono");
    engine::RegisterComponent<GUILogs, engine::MonoBehaviour>("Module.General.GUILogs");
    engine::RegisterComponent<UpdatableObject, engine::MonoBehaviour>(
        "Module.General.UpdatableObject");
    engine::RegisterComponent<SceneUpdateService, engine::MonoBehaviour>(
        "Module.General.SceneUpdateService");
    engine::RegisterComponent<Tooltip, engine::MonoBehaviour>("Module.General.Tooltip");
    engine::RegisterComponent<TooltipHandler, engine::MonoBehaviour>(
        "Module.General.TooltipHandler");
    engine::RegisterComponent<TooltipSamples::Example, engine::MonoBehaviour>(
        "Module.General.TooltipSamples.Example");
    engine::RegisterComponent<SceneReferencesContext, engine::MonoBehaviour>(
        "Module.General.AutoReferences.SceneReferencesContext");
}

// The order of these calls is behaviour, not layout: the start-up bootstrap meets the services in
// this sequence, so moving a line changes which service is ready when another one starts.
void RegisterLibrarySelfInstancing() {
    RegisterSelfInstancing<ObjectPool, SelfInstancingMono>("Module.General.ObjectPool");
    RegisterSelfInstancing<VersionHandler, SelfInstancingMono>("Module.General.VersionHandler");
    RegisterSelfInstancing<TutorialController, SelfInstancingMono>(
        "Module.General.TutorialController");
    // Reference contexts that exist before this service comes up are not lost, since its
    // Initialize goes through the current contexts as well as subscribing to later ones.
    RegisterSelfInstancing<AutoReferences::AutoReferencesManager, SelfInstancingMono>(
        "Module.General.AutoReferences.AutoReferencesManager");
    RegisterSelfInstancing<Tooltips, SelfInstancingMono>("Module.General.Tooltips");
}

// Kept apart so that the game's composition can place it. ABTest draws groups in OnLaunch and asks
// VersionHandler whether an assigned player is drawn again, so this belongs after
// RegisterLibrarySelfInstancing, which registers VersionHandler.
void RegisterABTestSelfInstancing() {
    RegisterSelfInstancing<ABTest, SelfInstancingMono>("Module.General.ABTest");
}

}  // namespace Module::General
