#pragma once
// The JSON form of AssetRef<T> (a Resources name as a text, or null) and its
// Load. Included by the code that reads or writes records holding an
// AssetRef: registration functions and the settings assets' own headers.

#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/SettingsAsset.h"
#include "engine/json/JsonCodec.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Resources.h"

namespace engine {

template <class T>
AssetRef<T> AssetRef<T>::Load(std::string name) {
    auto asset = Resources::LoadShared<T>(name);
    return AssetRef(std::move(name), std::move(asset));
}

template <class T>
struct JsonCodec<AssetRef<T>, void> {
    static void Write(Json& out, const AssetRef<T>& value, JsonWriteContext&) {
        if (value.name().empty())
            out = nullptr;
        else
            out = value.name();
    }
    static bool Read(const Json& in, AssetRef<T>& value, JsonReadContext& ctx) {
        if (in.is_null()) {
            value = {};
            return true;
        }
        if (!in.is_string()) {
            detail::Mismatch(ctx, "an asset name", in);
            return false;
        }
        const std::string& name = in.template get_ref<const std::string&>();
        value = AssetRef<T>::Load(name);
        // Settings assets report their own failures.
        if (!value && !std::is_base_of_v<SettingsAsset, T>)
            ctx.Error("asset \"" + name + "\" could not be loaded; the reference stays empty");
        return true;
    }
};

}  // namespace engine
