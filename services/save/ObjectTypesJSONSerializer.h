#pragma once
// The preference manager's adapter that writes the type name on every JSON
// object of a record (nested records included).

#include "services/save/JSONSerializer.h"

namespace Brawnex::Services {

class ObjectTypesJSONSerializer final : public JSONSerializer {
public:
    ObjectTypesJSONSerializer() : JSONSerializer(engine::JsonTypeNames::All) {}
};

}  // namespace Brawnex::Services
