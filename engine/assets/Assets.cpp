/*
 * Carries the parts of Assets that need no template type: finding the cache, reading a settings
 * file, putting a loaded asset into the cache and copying an object through its JSON form. A load
 * runs FindLoaded, ReadFile, the JSON codec and then Adopt, so a name found in the cache never
 * reaches the disk.
 */
#include "engine/assets/Assets.h"

#include <filesystem>

#include "engine/assets/SettingsAssetCache.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecordRegistry.h"
#include "engine/json/JsonText.h"

namespace engine {

SettingsAssetCache& Assets::Cache() {
    if (Engine* engine = Engine::Current()) return engine->Service<SettingsAssetCache>();
    static SettingsAssetCache standalone;
    return standalone;
}

// `source` is filled before the first check, so it names the file even when this returns false.
bool Assets::ReadFile(std::string_view name, Json& out, std::string& source) {
    source = "settings/" + std::string(name) + ".json";
    std::filesystem::path path;
    if (name.empty() || !DataPath::Resolve(source, path, "Settings asset")) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Debug::LogError("Settings asset \"" + std::string(name) + "\" was not found (" + source +
                        ")");
        return false;
    }
    JsonContext ctx(source);
    return JsonText::ReadFile(path, out, ctx);
}

void Assets::Adopt(std::string name, const std::shared_ptr<SettingsAsset>& asset) {
    // OnAfterDeserialize already ran in the record codec, once the fields were in.
    asset->SetName(name.substr(name.find_last_of('/') + 1));
    // The key is the full name while the asset carries only the last part: "Tutorial/FightStage1"
    // is cached as such and named "FightStage1". Adding comes before OnEnable, so an OnEnable that
    // loads its own name gets this object instead of reading the file again.
    Cache().Add(std::move(name), asset);
    asset->OnEnable();
}

void Assets::ReportWrongType(std::string_view name, const SettingsAsset& cached,
                             std::string_view wanted) {
    // SettingsAsset has virtual functions, so typeid gives the cached object's real type, not the
    // base.
    const TypeInfo* info = TypeRegistry::Instance().Find(typeid(cached));
    Debug::LogError("Settings asset \"" + std::string(name) + "\" is loaded as " +
                    (info ? info->fullName : std::string("another type")) + ", not as " +
                    std::string(wanted));
}

bool Assets::Unload(std::string_view name) {
    return Cache().Remove(name);
}

void Assets::UnloadAll() {
    Cache().Clear();
}

std::shared_ptr<SettingsAsset> Assets::FindLoaded(std::string_view name) {
    return Cache().Find(name);
}

std::shared_ptr<void> Assets::CopyAsOwnType(const void* original, std::type_index type,
                                            std::type_index to) {
    auto& registry = TypeRegistry::Instance();
    const TypeInfo* info = registry.Find(type);
    const JsonRecordType* record = JsonRecordRegistry::Instance().Find(type);
    if (!original || !info || !info->factory || !record) return nullptr;
    // The factory's object starts with its constructor defaults, and reading the JSON back
    // overwrites just the fields the record wrote.
    std::shared_ptr<void> made = info->factory();
    Json json;
    JsonWriteContext writeContext("settings asset copy");
    record->write(json, original, writeContext);
    JsonReadContext readContext("settings asset copy");
    if (!record->read(json, made.get(), readContext)) return nullptr;
    return registry.Upcast(std::move(made), type, to);
}

}  // namespace engine
