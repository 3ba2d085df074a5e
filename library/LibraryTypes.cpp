#include "library/LibraryTypes.h"

#include "engine/json/RegisterRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "library/save/ExampleData.h"

namespace Module::General {

void RegisterLibraryTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.SetModuleForNamespace("Module.General", "GeneralModule");
    engine::RegisterRecord<DataSaveHolderData>("Module.General.DataSaveHolderData");
    engine::RegisterRecord<ExampleDataRecord, DataSaveHolderData>(
        "Module.General.ExampleData+Data");
}

}  // namespace Module::General
