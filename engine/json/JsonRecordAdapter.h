#pragma once
// The one implementation behind both saved-record adapters, parameterised by
// where type names go. Texts are compact; members in declaration order; the
// top-level type name is the first member; values are checked both ways
// (JsonContext::strictValues). See TypeNamesAllAdapter and TypeNamesAutoAdapter
// for the two modes.

#include <string>
#include <string_view>

#include "engine/json/IJsonAdapter.h"

namespace engine {

class JsonRecordAdapter : public IJsonAdapter {
public:
    explicit JsonRecordAdapter(JsonTypeNames typeNames);

    using IJsonAdapter::Deserialize;
    using IJsonAdapter::Serialize;

    std::string SerializeErased(const void* value, const JsonRecordType& type) override;
    bool DeserializeErased(std::string_view text, void* out, const JsonRecordType& type) override;
    AnyRecord Deserialize(std::string_view text) override;

    JsonTypeNames TypeNames() const { return typeNames_; }
    /// Names the texts in messages (default "Saved record").
    void SetSource(std::string source) { source_ = std::move(source); }
    /// Where errors go instead of Debug::LogError.
    void SetErrorSink(JsonErrorSink sink) { sink_ = std::move(sink); }

private:
    template <class Context>
    Context MakeContext() const {
        Context ctx(source_, typeNames_);
        ctx.errorSink = sink_;
        ctx.strictValues = true;
        return ctx;
    }

    JsonTypeNames typeNames_;
    std::string source_ = "Saved record";
    JsonErrorSink sink_;
};

}  // namespace engine
