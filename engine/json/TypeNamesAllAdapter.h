#pragma once
// Saved-record adapter that writes "$type" on every JSON object of a value whose
// type is registered: the record, its nested records, the objects behind
// pointers, and maps and key/value pairs whose parts are named. Lists are plain
// arrays, also at the top level (a typed read needs no name for them).

#include "engine/json/JsonRecordAdapter.h"

namespace engine {

class TypeNamesAllAdapter final : public JsonRecordAdapter {
public:
    TypeNamesAllAdapter() : JsonRecordAdapter(JsonTypeNames::All) {}
};

}  // namespace engine
