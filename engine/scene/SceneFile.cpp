/*
 * Loads scene and prefab files in three steps and writes objects back to the same form. Load
 * parses the text, BuildObjects creates objects and components and links the hierarchy, and
 * ReadFields fills in the component fields once all ids are known. The steps must run in that
 * order on one SceneFile, because pending_ points into doc_ and refs_ is filled while building.
 * The reference helpers reach the id tables through the JSON context's extension. Faulty entries
 * are reported and passed over, so the rest of the file still loads.
 */
#include "engine/scene/SceneFile.h"


#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonText.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

/// Reads member `name` of `object` into `value` when present.
template <class T>
void ReadMember(const Json& object, const char* name, T& value, JsonReadContext& ctx) {
    auto it = object.find(name);
    // An absent member leaves the value alone, so callers put the default in it first.
    if (it == object.end()) return;
    JsonContext::Scope scope(ctx, name);
    FromJson(*it, value, ctx);
}

}  // namespace

// ---- reference helpers (RefCodec.h) ----------------------------------------

bool detail::ReadObjectRef(const Json& in, JsonReadContext& ctx, Object*& target) {
    // Cleared first, so a failed read leaves no stale pointer. True with a null target means an
    // intentionally empty reference; false means an error was reported.
    target = nullptr;
    if (in.is_null()) return true;
    // Only whole numbers count as ids; 12.0 falls through to the mismatch at the end.
    if (in.is_number_integer() || in.is_number_unsigned()) {
        const int64_t id = in.get<int64_t>();
        if (id == 0) return true;
        // The table is attached by ReadFields, so a context from elsewhere has none.
        auto* refs = ctx.Extension<SceneFileRefs>();
        if (!refs) {
            ctx.Error("references by id are only known inside a scene or prefab file");
            return false;
        }
        auto it = refs->objects.find(id);
        if (it == refs->objects.end()) {
            ctx.Error("no object or component has id " + std::to_string(id) +
                      "; the reference stays empty");
            return false;
        }
        // May be a game object or a component, as both share one set of ids; the caller narrows it
        // to the type it needs.
        target = it->second;
        return true;
    }
    if (in.is_object()) {
        auto it = in.find("prefab");
        if (it != in.end() && it->is_string()) {
            const std::string& name = it->get_ref<const std::string&>();
            // This can load another prefab in the middle of reading this file. That load uses its
            // own SceneFile, so the id table here is not disturbed.
            target = Resources::Load<GameObject>(name);
            if (!target) {
                ctx.Error("prefab \"" + name + "\" could not be loaded; the reference stays empty");
                return false;
            }
            return true;
        }
    }
    detail::Mismatch(ctx, "an object id or {\"prefab\": name}", in);
    return false;
}

int64_t detail::FileIdOf(const Object* obj, const JsonWriteContext& ctx) {
    auto* refs = ctx.Extension<SceneFileRefs>();
    // 0 stands for no id. Write numbers from 1, and reading treats 0 as an empty reference, so it
    // cannot clash with a real one.
    if (!refs || !obj) return 0;
    auto it = refs->ids.find(obj);
    return it == refs->ids.end() ? 0 : it->second;
}

std::string detail::PrefabNameOf(const GameObject* go) {
    return Resources::PrefabName(go);
}

// ---- reading ----------------------------------------------------------------

bool SceneFile::Load(const std::filesystem::path& file) {
    JsonReadContext ctx(source_);
    // The parsed document has to stay unchanged until ReadFields is done, since the pending
    // entries point into it.
    return JsonText::ReadFile(file, doc_, ctx);
}

void SceneFile::BuildObjects(detail::SceneData& into) {
    // Drops the results of an earlier build, so ids and roots from it cannot mix with the new
    // ones.
    roots_.clear();
    pending_.clear();
    refs_ = {};
    // On a document that is not an object, find returns end() instead of throwing, so it may come
    // before the is_object test.
    auto list = doc_.find("objects");
    if (!doc_.is_object() || list == doc_.end() || !list->is_array()) {
        Debug::LogError(source_ + ": \"objects\" must be a list of objects");
        return;
    }
    // One pair for each object created, in file order, with the parent id or 0. Skipped entries
    // add nothing.
    std::vector<std::pair<GameObject*, int64_t>> parents;
    for (size_t i = 0; i < list->size(); ++i) BuildObject((*list)[i], i, into, parents);

    // Parents may come later in the file, so the hierarchy is made last, in
    // file order (which is the children's order).
    for (auto [go, parentId] : parents) {
        if (parentId == 0) continue;
        auto it = refs_.objects.find(parentId);
        // The id may belong to a component; the cast then gives null and is reported like an
        // unknown id.
        auto* parent = it == refs_.objects.end() ? nullptr : dynamic_cast<GameObject*>(it->second);
        if (!parent) {
            Debug::LogError(source_ + ", object \"" + go->name() + "\": parent id " +
                            std::to_string(parentId) +
                            " is not an object of this file; it stays at the root");
            continue;
        }
        go->transform()->SetParent(parent->transform(), false);
    }
    // Goes by the actual parent, not the id in the file, so an object whose parent was not found
    // counts as a root. With ids 1, 2 (parent 1) and 3 (parent 99), the roots are 1 and 3.
    for (auto [go, parentId] : parents)
        if (!go->transform()->parent()) roots_.push_back(go);
}

void SceneFile::BuildObject(const Json& entry, size_t index, detail::SceneData& into,
                            std::vector<std::pair<GameObject*, int64_t>>& parents) {
    if (!entry.is_object()) {
        Debug::LogError(source_ + ": objects[" + std::to_string(index) +
                        "] is not an object and is skipped");
        return;
    }
    // Errors name the position in the list until the object's name has been read.
    JsonReadContext ctx(source_ + ", objects[" + std::to_string(index) + "]");
    std::string name = "GameObject";
    ReadMember(entry, "name", name, ctx);
    ctx.source = source_ + ", object \"" + name + "\"";

    ObjectSystem* system = ObjectSystem::Require("Loading a scene file");
    if (!system) return;
    // The caller's scene data receives the object: a prefab load passes the object system's assets
    // here.
    GameObject* go = system->CreateGameObject(name, &into);

    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    int64_t id = 0, parent = 0;
    ReadMember(entry, "tag", tag, ctx);
    ReadMember(entry, "layer", layer, ctx);
    ReadMember(entry, "active", active, ctx);
    ReadMember(entry, "id", id, ctx);
    // A null parent is passed over and leaves 0, the same as a missing one.
    if (auto p = entry.find("parent"); p != entry.end() && !p->is_null())
        ReadMember(entry, "parent", parent, ctx);
    go->SetTag(tag);
    // SetLayer is called only with a layer in range; otherwise the object keeps the layer it was
    // created with.
    if (layer < 0 || layer >= GameObject::kLayerCount) {
        JsonContext::Scope scope(ctx, "layer");
        ctx.Error("a layer must be from 0 to 31; layer 0 is used");
    } else
        go->SetLayer(layer);
    go->SetActive(active);

    // Enters an id in both directions, for reading and for looking up. Zero and negative values
    // count as no id. The first user of an id keeps it: if an object and a later component both
    // claim 5, references to 5 reach the object.
    auto registerId = [&](int64_t value, Object* obj) {
        if (value <= 0) return;
        if (!refs_.objects.emplace(value, obj).second) {
            ctx.Error("id " + std::to_string(value) + " is used twice; the later one is ignored");
            return;
        }
        refs_.ids.emplace(obj, value);
    };
    registerId(id, go);
    // Recorded even without a parent, because BuildObjects takes the roots from this list.
    parents.emplace_back(go, parent);

    if (auto t = entry.find("transform"); t != entry.end()) {
        JsonContext::Scope scope(ctx, "transform");
        if (!t->is_object()) {
            detail::Mismatch(ctx, "an object", *t);
        } else {
            // The scale starts at one, so a transform that leaves it out does not shrink the
            // object to nothing.
            Vector3 position, scale = Vector3::one(), euler;
            Quaternion rotation;
            ReadMember(*t, "position", position, ctx);
            ReadMember(*t, "scale", scale, ctx);
            // "rotation" wins when both forms are given; "euler" is then not read at all.
            if (t->contains("rotation")) {
                ReadMember(*t, "rotation", rotation, ctx);
            } else if (t->contains("euler")) {
                ReadMember(*t, "euler", euler, ctx);
                rotation = Quaternion::Euler(euler);
            }
            go->transform()->SetLocalPositionAndRotation(position, rotation);
            go->transform()->SetLocalScale(scale);
        }
    }

    auto comps = entry.find("components");
    if (comps == entry.end()) return;
    if (!comps->is_array()) {
        JsonContext::Scope scope(ctx, "components");
        detail::Mismatch(ctx, "a list", *comps);
        return;
    }
    auto& registry = ComponentRegistry::Instance();
    for (size_t j = 0; j < comps->size(); ++j) {
        const Json& c = (*comps)[j];
        const std::string where = ctx.source + ", components[" + std::to_string(j) + "]";
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            Debug::LogError(where + ": a component needs a \"type\" text; it is skipped");
            continue;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        const ComponentType* ct = registry.FindByName(typeName);
        // Transform is refused here because its values come from the object's own "transform"
        // member.
        if (!ct || ct->type == typeid(Transform)) {
            Debug::LogError(where + ": component type \"" + typeName +
                            (ct ? "\" is given by \"transform\"" : "\" is not registered") +
                            "; it is skipped");
            continue;
        }
        Component* component = ct->add(*go);
        if (!component) continue;
        // A context of its own makes errors name the component as well as the object.
        JsonReadContext cctx(ctx.source + ", component " + typeName);
        bool enabled = true;
        int64_t componentId = 0;
        ReadMember(c, "enabled", enabled, cctx);
        ReadMember(c, "id", componentId, cctx);
        // "enabled" is read for any component but has an effect only on a Behaviour.
        if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(enabled);
        registerId(componentId, component);
        // Fields wait for ReadFields because they may refer to ids further down the file. What is
        // kept is a pointer into doc_, not a copy.
        if (auto f = c.find("fields"); f != c.end())
            pending_.push_back({component, ct, &*f, cctx.source});
    }
}

void SceneFile::ReadFields() {
    for (const auto& p : pending_) {
        // A component destroyed since it was built is passed over.
        if (!p.component->IsAlive()) continue;
        JsonReadContext ctx(p.where);
        // Lets ReadObjectRef resolve ids against this file's objects.
        ctx.extension = &refs_;
        if (!p.fields->is_object()) {
            JsonContext::Scope scope(ctx, "fields");
            detail::Mismatch(ctx, "an object", *p.fields);
            continue;
        }
        p.type->read(*p.component, *p.fields, ctx);
    }
    // Each entry is read once; a second call finds nothing to do.
    pending_.clear();
}

// ---- writing ----------------------------------------------------------------

Json SceneFile::Write(const std::vector<GameObject*>& roots, const std::string& source) {
    std::vector<GameObject*> objects;
    // The lambda receives itself as a parameter, since it cannot call itself by name. It lists a
    // parent before its children and keeps the children in order, which BuildObjects relies on to
    // restore that order.
    auto collect = [&](auto& self, GameObject* go) -> void {
        objects.push_back(go);
        for (int i = 0; i < go->transform()->childCount(); ++i)
            self(self, go->transform()->GetChild(i)->gameObject());
    };
    // Null and destroyed roots are left out along with everything below them.
    for (GameObject* root : roots)
        if (root && root->IsAlive()) collect(collect, root);

    // Objects take ids 1..n, their components the ids after.
    SceneFileRefs refs;
    int64_t next = 0;
    // All ids are given out before anything is written, so a field can refer to an object that
    // comes later. Two objects with one extra component each get 1 and 2, and their components 3
    // and 4. Component index 0 is passed over, as the transform is written separately.
    for (GameObject* go : objects) refs.ids[go] = ++next;
    for (GameObject* go : objects)
        for (size_t i = 1; i < go->componentCount(); ++i)
            refs.ids[go->GetComponentAtIndex(i)] = ++next;

    JsonWriteContext ctx(source);
    ctx.extension = &refs;
    auto& registry = ComponentRegistry::Instance();
    Json list = Json::array();
    for (GameObject* go : objects) {
        Json o = Json::object();
        o["id"] = refs.ids[go];
        o["name"] = go->name();
        o["tag"] = go->tag();
        o["layer"] = go->layer();
        o["active"] = go->activeSelf();
        // A parent outside the written set is left out, so a branch saved on its own reads back as
        // a root.
        if (Transform* p = go->transform()->parent(); p && refs.ids.count(p->gameObject()))
            o["parent"] = refs.ids[p->gameObject()];
        const Transform& t = *go->transform();
        Json tj = Json::object();
        tj["position"] = ToJson(t.localPosition(), ctx);
        // Written as a quaternion under "rotation", the form that takes precedence when reading.
        tj["rotation"] = ToJson(t.localRotation(), ctx);
        tj["scale"] = ToJson(t.localScale(), ctx);
        o["transform"] = std::move(tj);
        Json comps = Json::array();
        for (size_t i = 1; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAtIndex(i);
            // typeid on the dereferenced pointer gives the component's actual class, not
            // Component.
            const ComponentType* ct = registry.Find(typeid(*c));
            if (!ct) {
                Debug::LogError((source.empty() ? std::string("Scene file") : source) +
                                ": a component of \"" + go->name() +
                                "\" has an unregistered type and is not written");
                // The id of a component left out here stays used, so the numbers in the file may
                // have gaps.
                continue;
            }
            Json cj = Json::object();
            cj["type"] = ct->fullName;
            cj["id"] = refs.ids[c];
            // Written only for a Behaviour, matching what BuildObject applies.
            if (auto* b = dynamic_cast<Behaviour*>(c)) cj["enabled"] = b->enabled();
            Json fields = Json::object();
            // One context serves all components, so its source is renewed for each to keep errors
            // pointing at the right one.
            ctx.source = (source.empty() ? std::string("Scene file") : source) + ", object \"" +
                         go->name() + "\", component " + ct->fullName;
            ct->write(*c, fields, ctx);
            cj["fields"] = std::move(fields);
            comps.push_back(std::move(cj));
        }
        o["components"] = std::move(comps);
        list.push_back(std::move(o));
    }
    Json doc = Json::object();
    doc["objects"] = std::move(list);
    return doc;
}

}  // namespace engine
