/*
 * Builds a tree of maps, actions, bindings and control schemes from JSON text, and writes the tree
 * back under the same keys. Loading from disk only finds and reads the file, then hands its text
 * to the parser, which fills the asset through the same add calls that code can use, so duplicate
 * names are handled in one place. The asset owns its maps; lookups return raw pointers that are
 * valid only while it lives. Enabling, disabling and mask changes are passed on to the maps, which
 * hold the actions.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataPath.h"
#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

using nlohmann::json;

// A missing key and a value of another type both read as an empty string, so a number or null
// under "name" is not an error.
std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Only a JSON true counts: 1 and "true" read as false, like a missing key.
bool Bool(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

// Accepts the type as an enum name or as its integer value, 0 to 2. A missing key means Value, but
// a key holding anything else, such as null or 1.0, returns false. `out` may then be unset, so use
// it only after true.
bool ParseType(const json& j, InputActionType& out) {
    auto it = j.find("type");
    if (it == j.end()) {
        out = InputActionType::Value;
        return true;
    }
    if (it->is_number_integer()) {
        const int v = it->get<int>();
        if (v < 0 || v > 2) return false;
        out = static_cast<InputActionType>(v);
        return true;
    }
    return it->is_string() && TryParseEnum(it->get<std::string>(), out);
}

}  // namespace

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

InputActionAsset::~InputActionAsset() {
    // Destroys the maps while the other members are still alive, since each map holds a pointer
    // back to this asset.
    maps_.clear();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text,
                                                             std::string_view source) {
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw. The check
    // below turns that, and valid JSON such as a top-level array, into a null result.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Debug::LogError("Input: " + std::string(source) + " is not a JSON object");
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>(Str(root, "name"));
    // A missing or non-array "maps" is not a failure: the asset simply has no maps. The nested
    // lists are treated the same way, and entries that are not objects are skipped silently.
    if (auto maps = root.find("maps"); maps != root.end() && maps->is_array()) {
        for (const json& jm : *maps) {
            if (!jm.is_object()) continue;
            // For a name already in the asset this returns the existing map, so the second entry's
            // actions and bindings are added to the first map and its id replaces the earlier one.
            InputActionMap& map = asset->AddActionMap(Str(jm, "name"));
            map.SetId(Str(jm, "id"));
            if (auto actions = jm.find("actions"); actions != jm.end() && actions->is_array()) {
                for (const json& ja : *actions) {
                    if (!ja.is_object()) continue;
                    InputActionType type;
                    if (!ParseType(ja, type)) {
                        Debug::LogError("Input: action \"" + Str(ja, "name") + "\" in " +
                                        std::string(source) + " has an unknown type; skipped");
                        // Drops only this action; binding records that name it are still passed to
                        // the map below.
                        continue;
                    }
                    InputAction& action =
                        map.AddAction(Str(ja, "name"), type, {}, Str(ja, "interactions"),
                                      Str(ja, "processors"), Str(ja, "expectedControlType"));
                    action.SetId(Str(ja, "id"));
                    action.SetInitialStateCheck(Bool(ja, "initialStateCheck"));
                }
            }
            // Read after the actions, wherever the key stands in the file, because a binding names
            // its action and the map should hold that action by then. File order is kept: a
            // composite part belongs to the composite before it.
            if (auto bindings = jm.find("bindings"); bindings != jm.end() && bindings->is_array()) {
                for (const json& jb : *bindings) {
                    if (!jb.is_object()) continue;
                    InputBinding b;
                    b.name = Str(jb, "name");
                    b.id = Str(jb, "id");
                    b.path = Str(jb, "path");
                    b.interactions = Str(jb, "interactions");
                    b.processors = Str(jb, "processors");
                    b.groups = Str(jb, "groups");
                    b.action = Str(jb, "action");
                    b.isComposite = Bool(jb, "isComposite");
                    b.isPartOfComposite = Bool(jb, "isPartOfComposite");
                    map.AddBindingRecord(std::move(b));
                }
            }
        }
    }
    if (auto schemes = root.find("controlSchemes"); schemes != root.end() && schemes->is_array()) {
        for (const json& js : *schemes) {
            if (!js.is_object()) continue;
            InputControlScheme scheme;
            scheme.name = Str(js, "name");
            scheme.bindingGroup = Str(js, "bindingGroup");
            if (auto devices = js.find("devices"); devices != js.end() && devices->is_array()) {
                for (const json& jd : *devices) {
                    if (!jd.is_object()) continue;
                    // The braces fill the device entry by position: path, optional flag, OR flag.
                    scheme.devices.push_back(
                        {Str(jd, "devicePath"), Bool(jd, "isOptional"), Bool(jd, "isOR")});
                }
            }
            asset->AddControlScheme(std::move(scheme));
        }
    }
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::Load(std::string_view dataRelativePath) {
    std::filesystem::path file;
    // A path that does not resolve returns null without a message from this function.
    if (!DataPath::Resolve(dataRelativePath, file, "Input action asset")) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Input: cannot open action asset \"" + std::string(dataRelativePath) +
                        "\"");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The relative path is passed along as the name used in error messages. An empty file ends
    // here too: its empty text does not parse, so the result is null.
    return FromJson(text.str(), dataRelativePath);
}

// Writes the description only; the binding mask and the enabled state are not saved. Strings must
// be valid UTF-8, as dump throws on others.
std::string InputActionAsset::ToJson() const {
    json root = json::object();
    root["name"] = name_;
    json maps = json::array();
    for (const auto& m : maps_) {
        json jm = json::object();
        jm["name"] = m->name();
        jm["id"] = m->id();
        json actions = json::array();
        for (const InputAction* a : m->actions()) {
            // The nested braces become a JSON object because every element is a pair starting with
            // a string. The type is written by name, one of the two forms ParseType reads.
            actions.push_back({{"name", a->name()},
                               {"type", EnumName(a->type())},
                               {"id", a->id()},
                               {"expectedControlType", a->expectedControlType()},
                               {"processors", a->processors()},
                               {"interactions", a->interactions()},
                               {"initialStateCheck", a->initialStateCheck()}});
        }
        jm["actions"] = std::move(actions);
        json bindings = json::array();
        for (const InputBinding& b : m->bindings()) {
            bindings.push_back({{"name", b.name},
                                {"id", b.id},
                                {"path", b.path},
                                {"interactions", b.interactions},
                                {"processors", b.processors},
                                {"groups", b.groups},
                                {"action", b.action},
                                {"isComposite", b.isComposite},
                                {"isPartOfComposite", b.isPartOfComposite}});
        }
        jm["bindings"] = std::move(bindings);
        maps.push_back(std::move(jm));
    }
    root["maps"] = std::move(maps);
    json schemes = json::array();
    for (const auto& s : controlSchemes_) {
        json devices = json::array();
        for (const auto& d : s.devices)
            devices.push_back(
                {{"devicePath", d.devicePath}, {"isOptional", d.isOptional}, {"isOR", d.isOR}});
        schemes.push_back(
            {{"name", s.name}, {"bindingGroup", s.bindingGroup}, {"devices", std::move(devices)}});
    }
    root["controlSchemes"] = std::move(schemes);
    return root.dump(2);
}

// The returned reference stays valid as more maps are added, because the vector holds pointers and
// not the maps themselves. The duplicate test also matches ids, so a name equal to another map's
// id returns that map. Empty names never match, so several unnamed maps can exist.
InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    if (InputActionMap* existing = FindActionMap(name)) {
        Debug::LogError("Input: asset \"" + name_ + "\" already has a map \"" + name + "\"");
        return *existing;
    }
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
    maps_.back()->asset_ = this;
    return *maps_.back();
}

std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
    std::vector<InputActionMap*> out;
    for (const auto& m : maps_) out.push_back(m.get());
    return out;
}

// Maps are tried in the order they were added, each by name and then by id, so an earlier map's id
// wins over a later map's name. Ids must match exactly.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    if (nameOrId.empty()) return nullptr;
    for (const auto& m : maps_)
        if (detail::InputNameEquals(m->name(), nameOrId) ||
            (!m->id().empty() && m->id() == nameOrId))
            return m.get();
    return nullptr;
}

// Splits at the first slash: "Player/Move" looks for "Move" in map "Player", and "A/B/C" looks for
// "B/C" in "A". Without a slash the first map that has the action wins, so a name used in two maps
// needs the map prefix. The flag only adds a log message; a miss returns null either way.
InputAction* InputActionAsset::FindAction(std::string_view path, bool errorIfNotFound) const {
    InputAction* found = nullptr;
    const size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(path.substr(0, slash)))
            found = map->FindAction(path.substr(slash + 1));
    } else {
        for (const auto& m : maps_)
            if ((found = m->FindAction(path))) break;
    }
    if (!found && errorIfNotFound)
        Debug::LogError("Input: no action \"" + std::string(path) + "\" in asset \"" + name_ +
                        "\"");
    return found;
}

// Unlike a duplicate map, a duplicate scheme is dropped whole and the first one stays unchanged.
void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    if (FindControlScheme(scheme.name)) {
        Debug::LogError("Input: asset \"" + name_ + "\" already has a control scheme \"" +
                        scheme.name + "\"");
        return;
    }
    controlSchemes_.push_back(std::move(scheme));
}

// The pointer refers to an element of the vector, so adding a scheme may invalidate it; do not
// keep it across AddControlScheme.
const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const auto& s : controlSchemes_)
        if (detail::InputNameEquals(s.name, name)) return &s;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto* m : actionMaps()) m->Enable();
}

void InputActionAsset::Disable() {
    // Loops over a copy of the pointer list, so a map added meanwhile, for instance from a
    // canceled callback, cannot invalidate the loop; that map is not visited.
    for (auto* m : actionMaps()) m->Disable();
}

// True as soon as one map is enabled, so it does not mean that all are; an asset without maps is
// never enabled.
bool InputActionAsset::enabled() const {
    for (const auto& m : maps_)
        if (m->enabled()) return true;
    return false;
}

// An empty optional removes the mask. Actions cache bindings resolved under the old mask, so they
// are marked dirty after the new one is stored; otherwise they could go on using the old
// selection.
void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask_ = std::move(mask);
    for (const auto& m : maps_) m->MarkActionsDirty();
}

}  // namespace engine
