#pragma once
// JSON form of a shared asset field (a material, a mesh, a clip...): the
// asset's name as a text, or null. Reading loads the asset by name through
// the type's own Load, so every reader of a name gets the one shared asset.
// A type opts in with
//   template <> struct JsonCodec<std::shared_ptr<Material>, void>
//       : NamedAssetCodec<Material> {};
// next to its declaration, and names its assets with AssetNameOf.

#include <memory>
#include <string>

#include "engine/json/JsonCodec.h"

namespace engine {

template <class T>
struct NamedAssetCodec {
    static void Write(Json& out, const std::shared_ptr<T>& value, JsonWriteContext&) {
        if (value)
            out = AssetNameOf(*value);
        else
            out = nullptr;
    }
    static bool Read(const Json& in, std::shared_ptr<T>& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value = nullptr;
            return true;
        }
        if (!in.is_string()) {
            detail::Mismatch(ctx, "an asset name", in);
            return false;
        }
        const std::string& name = in.template get_ref<const std::string&>();
        value = name.empty() ? nullptr : T::Load(name);
        if (!value && !name.empty())
            ctx.Error("asset \"" + name + "\" could not be loaded; the field stays empty");
        return true;
    }
};

}  // namespace engine
