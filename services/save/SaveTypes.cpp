/*
 * Fills the engine's type registry for saving: the two bare value types first, then the
 * serializers and the manager, with each component tied to its base type and a full type name.
 */
#include "services/save/SaveTypes.h"

#include <string>
#include <vector>

#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "services/save/ObjectTypesJSONSerializer.h"
#include "services/save/PolymorphicJSONSerializer.h"
#include "services/save/PreferenceManager.h"

namespace Brawnex::Services {

void RegisterSaveTypes() {
    // Plain texts ("PlayerNickname") and the key list are stored values too.
    engine::RegisterRecord<std::string>("System.String", "mscorlib");
    engine::RegisterRecordCollection<std::vector<std::string>>();

    // The base is entered ahead of the two adapters that name it as theirs, and through plain
    // Register instead of RegisterComponent.
    engine::TypeRegistry::Instance().Register<JSONSerializer, engine::MonoBehaviour>(
        "Brawnex.Services.JSONSerializer");
    engine::RegisterComponent<ObjectTypesJSONSerializer, JSONSerializer>(
        "Brawnex.Services.ObjectTypesJSONSerializer");
    engine::RegisterComponent<PolymorphicJSONSerializer, JSONSerializer>(
        "Brawnex.Services.PolymorphicJSONSerializer");
    engine::RegisterComponent<PreferenceManager, engine::MonoBehaviour>(
        "Brawnex.Services.PreferenceManager");
}

}  // namespace Brawnex::Services
