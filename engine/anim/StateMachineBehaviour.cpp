/*
 * Turns a type name and JSON fields from controller data into a behaviour object: the type
 * registry supplies the factory, the record registry fills in the fields, and the result is handed
 * out as a base pointer.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <string>

#include "engine/json/JsonRecordRegistry.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view fullName,
                                                                     const Json& fields,
                                                                     std::string_view source) {
    const TypeRegistry& types = TypeRegistry::Instance();
    const TypeInfo* info = types.FindByName(fullName);
    // The base check has to precede the factory call, because the factory returns an untyped
    // pointer that can no longer show what it points to.
    if (!info || !info->factory ||
        !types.IsAssignable(typeid(StateMachineBehaviour), info->cppType)) {
        Debug::LogError(std::string(source) + ": \"" + std::string(fullName) +
                        "\" is not a registered StateMachineBehaviour type");
        return nullptr;
    }
    std::shared_ptr<void> object = info->factory();
    if (fields.is_object() && !fields.empty()) {
        if (const JsonRecordType* record = JsonRecordRegistry::Instance().Find(info->cppType)) {
            JsonReadContext ctx{std::string(source)};
            record->read(fields, object.get(), ctx);
        } else {
            Debug::LogWarning(std::string(source) + ": \"" + std::string(fullName) +
                              "\" has no registered fields; its field values are ignored");
        }
    }
    // Upcast must come before the static cast: a void pointer carries no base offset, so the cast
    // alone would be wrong for a type whose StateMachineBehaviour part does not sit at its start.
    return std::static_pointer_cast<StateMachineBehaviour>(
        types.Upcast(object, info->cppType, typeid(StateMachineBehaviour)));
}

}  // namespace engine
