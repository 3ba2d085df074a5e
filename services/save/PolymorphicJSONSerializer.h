#pragma once
// The preference manager's adapter that writes the type name only where the
// declared type does not fix it: at the top of every stored record and on
// objects behind pointers.

#include "services/save/JSONSerializer.h"

namespace Brawnex::Services {

class PolymorphicJSONSerializer final : public JSONSerializer {
public:
    PolymorphicJSONSerializer() : JSONSerializer(engine::JsonTypeNames::Auto) {}
};

}  // namespace Brawnex::Services
