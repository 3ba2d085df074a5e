#pragma once
// The JSON adapter of the preference manager, as a scene component so a scene
// picks one: ObjectTypesJSONSerializer writes the type name on every JSON
// object, PolymorphicJSONSerializer only where the declared type does not fix
// it (always at the top of a stored record). Either way a stored record is
// rebuilt as an object of its own type without being told that type.
//
// Failures are not logged here: the preference manager decides what a failed
// read or write means and reports it with the key; LastError() says why.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/json/AnyRecord.h"
#include "engine/json/JsonRecordAdapter.h"

namespace Brawnex::Services {

class JSONSerializer : public engine::MonoBehaviour {
public:
    /// The text of the record; empty when it cannot be written whole (a value
    /// that would not read back counts).
    std::string Serialize(const engine::AnyRecord& value);
    /// The record named by the text's type name; empty when it cannot be read.
    /// A record may come back with LastError() set: a field could not be read.
    engine::AnyRecord Deserialize(std::string_view text);

    template <class T>
    std::string Serialize(const T& value) {
        lastError_.clear();
        std::string text = adapter_->Serialize(value);
        return lastError_.empty() ? text : std::string();
    }
    template <class T>
    std::optional<T> Deserialize(std::string_view text) {
        lastError_.clear();
        return adapter_->TryDeserialize<T>(text);
    }

    /// Why the last call failed (the first error it met); empty after a success.
    const std::string& LastError() const { return lastError_; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }

protected:
    explicit JSONSerializer(engine::JsonTypeNames typeNames);

private:
    std::unique_ptr<engine::JsonRecordAdapter> adapter_;
    std::string lastError_;
};

}  // namespace Brawnex::Services
