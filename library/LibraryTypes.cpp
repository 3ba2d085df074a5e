#include "library/LibraryTypes.h"

#include "engine/json/RegisterRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RegisterComponent.h"
#include "library/abtest/ABTest.h"
#include "library/analytics/PerformanceAnalytics.h"
#include "library/autoreferences/AutoReferencesManager.h"
#include "library/logs/GUILogs.h"
#include "library/pools/ObjectPool.h"
#include "library/save/ExampleData.h"
#include "library/singletons/RegisterSelfInstancing.h"
#include "library/singletons/SceneUpdateService.h"
#include "library/singletons/SelfInstancingTemplates.h"
#include "library/singletons/UpdatableObject.h"
#include "library/tooltips/Tooltips.h"
#include "library/tutorial/TutorialBehavior.h"
#include "library/tutorial/TutorialController.h"
#include "library/tutorial/TutorialSettings.h"
#include "library/tutorial/TutorialStage.h"
#include "library/version/VersionHandler.h"
#include "library/version/VersionHandlerSettings.h"

namespace Module::General {

void RegisterLibraryTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.SetModuleForNamespace("Module.General", "GeneralModule");
    engine::RegisterRecord<DataSaveHolderData>("Module.General.DataSaveHolderData");
    engine::RegisterRecord<ExampleDataRecord, DataSaveHolderData>(
        "Module.General.ExampleData+Data");

    engine::RegisterRecord<SelfInstancingTemplates>("Module.General.SelfInstancingTemplates");
    engine::RegisterRecord<VersionHandlerSettings>("Module.General.VersionHandlerSettings");
    engine::RegisterRecord<ABTestSettings>("Module.General.ABTestSettings");
    engine::RegisterRecord<TestGroupParameters>("Module.General.TestGroupParameters");
    engine::RegisterRecord<TutorialSettings>("Module.General.TutorialSettings");
    engine::RegisterRecord<TutorialBehavior>("Module.General.TutorialBehavior");
    engine::RegisterRecord<TutorialStage>("Module.General.TutorialStage");

    engine::RegisterComponent<SelfInstancingMono, engine::MonoBehaviour>(
        "Module.General.SelfInstancingMono");
    engine::RegisterComponent<GUILogs, engine::MonoBehaviour>("Module.General.GUILogs");
    engine::RegisterComponent<UpdatableObject, engine::MonoBehaviour>(
        "Module.General.UpdatableObject");
    engine::RegisterComponent<SceneUpdateService, engine::MonoBehaviour>(
        "Module.General.SceneUpdateService");
}

void RegisterLibrarySelfInstancing() {
    RegisterSelfInstancing<ObjectPool, SelfInstancingMono>("Module.General.ObjectPool");
    RegisterSelfInstancing<VersionHandler, SelfInstancingMono>("Module.General.VersionHandler");
    RegisterSelfInstancing<TutorialController, SelfInstancingMono>(
        "Module.General.TutorialController");
    RegisterSelfInstancing<AutoReferences::AutoReferencesManager, SelfInstancingMono>(
        "Module.General.AutoReferences.AutoReferencesManager");
    RegisterSelfInstancing<Analytics::Performance::PerformanceAnalytics, SelfInstancingMono>(
        "Module.General.Analytics.Performance.PerformanceAnalytics");
    RegisterSelfInstancing<Tooltips, SelfInstancingMono>("Module.General.Tooltips");
}

void RegisterABTestSelfInstancing() {
    RegisterSelfInstancing<ABTest, SelfInstancingMono>("Module.General.ABTest");
}

}  // namespace Module::General
