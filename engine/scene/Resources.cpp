/*
 * Turns a C++ type and an asset name into one shared object per engine. LoadErased looks in the
 * cache first, then builds prefabs through SceneFile, hands other types to their registered
 * loader, and reads text assets from the data folder when no loader replaces that. The cache is a
 * service of the engine, while the loader table belongs to the process. A failed load is not
 * cached, so asking again for the same name tries again.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TextAsset.h"

namespace engine {

namespace {

using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view)>;

std::unordered_map<std::type_index, ErasedLoader>& Loaders() {
    static std::unordered_map<std::type_index, ErasedLoader> loaders;
    return loaders;
}

/// The engine's loaded assets. Made after the object system (which holds the
/// prefab objects), so it goes first.
class ResourceCache {
public:
    explicit ResourceCache(Engine& engine) : objects_(engine.Service<ObjectSystem>()) {}

    // The type is part of the key, so a prefab and a text asset may share a name. Null means not
    // loaded yet.
    std::shared_ptr<void> Find(std::type_index type, const std::string& name) const {
        auto it = cache_.find({type, name});
        return it == cache_.end() ? nullptr : it->second;
    }
    void Put(std::type_index type, const std::string& name, std::shared_ptr<void> asset) {
        cache_[{type, name}] = std::move(asset);
    }

    GameObject* LoadPrefab(const std::string& name);

    std::string PrefabName(const GameObject* go) const {
        auto it = prefabNames_.find(go);
        return it == prefabNames_.end() ? std::string() : it->second;
    }

private:
    ObjectSystem& objects_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    // The way back from a prefab's root to its name. Only roots are entered, so a child inside a
    // prefab gives an empty name.
    std::unordered_map<const GameObject*, std::string> prefabNames_;
};

/// `data/<folder><name><ext>` after checking the name itself.
bool ResolveAsset(std::string_view name, std::string_view folder, std::string_view ext,
                  std::string_view what, std::filesystem::path& out) {
    // The bare name is checked first because the folder would hide a step upwards: "../x" becomes
    // "prefabs/../x.json", which still lies inside the data folder.
    std::filesystem::path ignored;
    if (!DataPath::Resolve(name, ignored, what)) return false;
    return DataPath::Resolve(std::string(folder) + std::string(name) + std::string(ext), out, what);
}

GameObject* ResourceCache::LoadPrefab(const std::string& name) {
    std::filesystem::path file;
    if (!ResolveAsset(name, "prefabs/", ".json", "Prefab", file)) return nullptr;
    std::error_code ec;
    // A missing file gives null without a log entry; the error_code overload also keeps file
    // system errors from throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    SceneFile reader("prefabs/" + name + ".json");
    if (!reader.Load(file)) return nullptr;
    reader.BuildObjects(objects_.assets());
    if (reader.roots().empty()) {
        Debug::LogError(reader.source() + ": a prefab needs one root object");
        return nullptr;
    }
    if (reader.roots().size() > 1)
        Debug::LogError(reader.source() + ": a prefab has one root object; only the first is used");
    // The pointer cached below has a deleter that does nothing, since the object system owns the
    // root.
    GameObject* root = reader.roots().front();
    // Cached before the fields are read, so the prefab may refer to itself.
    Put(typeid(GameObject), name, std::shared_ptr<void>(root, [](void*) {}));
    prefabNames_[root] = name;
    // Fields may name other prefabs, which re-enters LoadPrefab. If A and B refer to each other, B
    // finds A in the cache while A's fields are still being read.
    reader.ReadFields();
    return root;
}

std::shared_ptr<void> LoadTextAsset(std::string_view name) {
    std::filesystem::path base;
    if (!DataPath::Resolve(name, base, "Text asset")) return nullptr;
    // The first regular file wins: "credits" is tried as credits, credits.txt, then credits.json.
    for (const char* ext : {"", ".txt", ".json"}) {
        std::filesystem::path file = base;
        file += ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return std::make_shared<TextAsset>(std::string(name), text.str());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) {
        Debug::LogError("Resources::Load needs a running engine");
        return nullptr;
    }
    auto& cache = engine->Service<ResourceCache>();
    const std::string key(name);
    if (auto found = cache.Find(type, key)) return found;
    if (type == typeid(GameObject)) {
        GameObject* root = cache.LoadPrefab(key);
        // LoadPrefab has already cached the root, so the shared pointer is fetched rather than
        // stored a second time.
        return root ? cache.Find(type, key) : nullptr;
    }
    std::shared_ptr<void> asset;
    if (auto it = Loaders().find(type); it != Loaders().end())
        asset = it->second(name);
    else if (type == typeid(TextAsset))
        asset = LoadTextAsset(name);
    else
        Debug::LogError("Resources::Load(\"" + key + "\"): no loader is registered for this type");
    if (asset) cache.Put(type, key, asset);
    return asset;
}

void Resources::RegisterErased(std::type_index type, ErasedLoader loader) {
    // A replaced loader affects later loads only; assets already cached stay as they are.
    Loaders()[type] = std::move(loader);
}

std::string Resources::PrefabName(const GameObject* root) {
    Engine* engine = Engine::Current();
    if (!engine || !root) return {};
    // Without a cache no prefab has been loaded, so the empty name is the right answer.
    auto* cache = engine->FindService<ResourceCache>();
    return cache ? cache->PrefabName(root) : std::string();
}

}  // namespace engine
