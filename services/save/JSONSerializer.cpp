/*
 * Runs the JSON adapter and turns its error reports into a single reason per call. Each call
 * clears lastError_ first, so a reason lasts only until the next call.
 */
#include "services/save/JSONSerializer.h"

namespace Brawnex::Services {

JSONSerializer::JSONSerializer(engine::JsonTypeNames typeNames)
    : adapter_(std::make_unique<engine::JsonRecordAdapter>(typeNames)) {
    // The sink captures this, so the adapter must not outlive the serializer.
    adapter_->SetErrorSink([this](const std::string& message) {
        if (lastError_.empty()) lastError_ = message;
    });
}

std::string JSONSerializer::Serialize(const engine::AnyRecord& value) {
    lastError_.clear();
    // An empty value is caught first, before value.type is dereferenced.
    if (!value || !engine::JsonRecordRegistry::Instance().Find(value.type->cppType)) {
        lastError_ = "the value is empty or not of a known record type";
        return {};
    }
    std::string text = adapter_->Serialize(value);
    // Text produced along with an error is dropped, so a partly written record is never returned.
    return lastError_.empty() ? text : std::string();
}

engine::AnyRecord JSONSerializer::Deserialize(std::string_view text) {
    lastError_.clear();
    engine::AnyRecord record = adapter_->Deserialize(text);
    if (!record && lastError_.empty()) lastError_ = "the text holds no record";
    return record;
}

}  // namespace Brawnex::Services
