/*
 * Routes a record of run-time type to SerializeErased through its registered JSON operations.
 */
#include "engine/json/IJsonAdapter.h"

#include "engine/log/Debug.h"

namespace engine {

std::string IJsonAdapter::Serialize(const AnyRecord& record) {
    // The record is tested first because an empty one may have a null type.
    const JsonRecordType* type =
        record ? JsonRecordRegistry::Instance().Find(record.type->cppType) : nullptr;
    if (!type) {
        Debug::LogError(
            "Saved record: the value is empty or not of a known record type; nothing was written");
        return {};
    }
    return SerializeErased(record.value.get(), *type);
}

}  // namespace engine
