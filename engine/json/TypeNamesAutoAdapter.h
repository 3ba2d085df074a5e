#pragma once
// Saved-record adapter that writes "$type" only where the declared type does not
// fix the type: at the top of every stored value (the store declares values as
// plain objects) and on the objects behind pointers. A top-level list is written
// {"$type": "<list type>, mscorlib", "$values": [...]}; top-level texts and
// numbers are plain.

#include "engine/json/JsonRecordAdapter.h"

namespace engine {

class TypeNamesAutoAdapter final : public JsonRecordAdapter {
public:
    TypeNamesAutoAdapter() : JsonRecordAdapter(JsonTypeNames::Auto) {}
};

}  // namespace engine
