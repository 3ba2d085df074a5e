/*
 * Keeps the layer names and a collision matrix with one 32-bit row per layer, where a set bit
 * means that the two layers collide. Loading starts from the built-in names with everything
 * colliding, then applies the names file and the matrix file on top. An absent file silently
 * leaves the defaults, while a bad entry is logged and skipped without losing the others.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/DataPath.h"
#include "engine/json/JsonText.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Guards both the array index and the shift: shifting a 32-bit value by 32 or more, or by a
// negative count, is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsLayers::kCount;
}

// LayerToName returns a reference, so its empty answer needs a string that outlives the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// False when the file is absent; malformed JSON is reported and gives null.
bool ReadJson(const std::filesystem::path& file, Json& out) {
    std::error_code ec;
    // The error_code overload does not throw; a path that can't be examined counts as absent.
    if (!std::filesystem::exists(file, ec)) return false;
    JsonContext ctx("Physics layers: " + file.string());
    // Still returns true after a failed read: the null document then fails the caller's is_object
    // test, so loading stops there.
    if (!JsonText::ReadFile(file, out, ctx)) out = nullptr;
    return true;
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
    collides_.fill(0xFFFFFFFFu);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    // Index 2 is the bit that Physics::DefaultRaycastLayers leaves out.
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

PhysicsLayers PhysicsLayers::Load(const std::filesystem::path& folder) {
    PhysicsLayers layers;
    // Names must come first, because the matrix file may refer to layers by the names loaded here.
    layers.LoadNames(folder / "layers.json");
    layers.LoadMatrix(folder / "collision_matrix.json");
    return layers;
}

PhysicsLayers PhysicsLayers::LoadFromData() {
    return Load(DataPath::Root() / "physics");
}

bool PhysicsLayers::LoadNames(const std::filesystem::path& file) {
    Json doc;
    if (!ReadJson(file, doc)) return false;
    const auto list = doc.is_object() ? doc.find("layers") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Debug::LogError("Physics layers: " + file.string() + " needs a \"layers\" list");
        return false;
    }
    for (const auto& entry : *list) {
        const auto index = entry.find("index");
        const auto name = entry.find("name");
        // The order matters: each iterator is compared with end() before it is dereferenced, and
        // the index is read as an int only once it is known to be an integer.
        if (!entry.is_object() || index == entry.end() || !index->is_number_integer() ||
            name == entry.end() || !name->is_string() || !ValidLayer(index->get<int>())) {
            Debug::LogError(
                "Physics layers: " + file.string() +
                " has an entry without a layer index 0..31 and a name: " + entry.dump());
            continue;
        }
        // Layers not listed keep their built-in name, and if an index is listed twice the later
        // entry wins.
        names_[index->get<int>()] = name->get<std::string>();
    }
    return true;
}

bool PhysicsLayers::LoadMatrix(const std::filesystem::path& file) {
    Json doc;
    if (!ReadJson(file, doc)) return false;
    const auto list = doc.is_object() ? doc.find("ignore") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Debug::LogError("Physics layers: " + file.string() + " needs an \"ignore\" list");
        return false;
    }
    // Entries name layers, or give their indices.
    auto layerOf = [&](const Json& v) {
        // An index out of range gives -1 just like an unknown name, so one test below catches
        // both.
        if (v.is_number_integer()) return ValidLayer(v.get<int>()) ? v.get<int>() : -1;
        if (v.is_string()) return NameToLayer(v.get<std::string>());
        return -1;
    };
    for (const auto& pair : *list) {
        // The size is checked before indexing; anything but a two-element array becomes -1 and is
        // reported.
        const int a = pair.is_array() && pair.size() == 2 ? layerOf(pair[0]) : -1;
        const int b = pair.is_array() && pair.size() == 2 ? layerOf(pair[1]) : -1;
        if (a < 0 || b < 0) {
            Debug::LogError(
                "Physics layers: " + file.string() +
                " has an ignore entry that is not a pair of known layers: " + pair.dump());
            continue;
        }
        IgnoreLayerCollision(a, b, true);
    }
    return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers, such as 3 by default, hold an empty string, so an empty name would otherwise
    // match the first of them.
    if (name.empty()) return -1;
    // If two layers share a name, the lowest index is returned.
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    return ValidLayer(layer) ? names_[layer] : EmptyName();
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer)) {
        Debug::LogError("Layer index must be from 0 to 31, got " + std::to_string(layer));
        return;
    }
    names_[layer] = std::move(name);
}

void PhysicsLayers::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be from 0 to 31, got " +
                        std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    // Both rows are changed to keep the matrix symmetric. Ignoring 2 and 5 clears bit 5 (0x20) in
    // row 2 and bit 2 (0x04) in row 5. Equal layers just touch the same bit twice.
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        collides_[layer1] &= ~bit2;
        collides_[layer2] &= ~bit1;
    } else {
        collides_[layer1] |= bit2;
        collides_[layer2] |= bit1;
    }
}

bool PhysicsLayers::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    // One row is enough, since IgnoreLayerCollision keeps both in step.
    return (collides_[layer1] & (1u << layer2)) == 0;
}

uint32_t PhysicsLayers::CollisionMask(int layer) const {
    // An invalid layer collides with nothing here, although GetIgnoreLayerCollision reports it as
    // not ignored.
    return ValidLayer(layer) ? collides_[layer] : 0u;
}

}  // namespace engine
