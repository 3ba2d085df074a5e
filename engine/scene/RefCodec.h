#pragma once
// JSON form of object references in scene and prefab files:
//
//   "target": 12                  the object or component with local id 12 in
//                                 the same file (an object id given for a
//                                 component reference means that object's
//                                 first component of the field's type)
//   "template": {"prefab": "Fx/Hit"}   a prefab asset (its root, or the root's
//                                 component of the field's type)
//   "target": null (or 0)         no reference
//
// The scene loader puts its id table (SceneFileRefs) in the context's
// extension; outside a scene or prefab file only prefab references resolve.

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonContext.h"
#include "engine/scene/RefTarget.h"

namespace engine {

/// Local file ids of one scene or prefab file, both ways.
struct SceneFileRefs {
    std::unordered_map<int64_t, Object*> objects;
    std::unordered_map<const Object*, int64_t> ids;
};

namespace detail {
/// Reads the reference's target (before the type check); false when the
/// JSON was unusable (reported).
bool ReadObjectRef(const Json& in, JsonReadContext& ctx, Object*& target);
/// The local id of `obj` in the file being written, or 0.
int64_t FileIdOf(const Object* obj, const JsonWriteContext& ctx);
/// The name a prefab asset root was loaded under, or empty.
std::string PrefabNameOf(const GameObject* go);
}  // namespace detail

template <class T>
struct JsonCodec<Ref<T>, void> {
    static void Write(Json& out, const Ref<T>& value, JsonWriteContext& ctx) {
        out = nullptr;
        T* target = value.get();
        if (!target) return;
        Object* obj = dynamic_cast<Object*>(target);
        if (int64_t id = detail::FileIdOf(obj, ctx)) {
            out = id;
            return;
        }
        GameObject* go = dynamic_cast<GameObject*>(obj);
        if (!go)
            if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
        if (!go) return;
        // A component named through its object, when that is unambiguous.
        if (int64_t id = detail::FileIdOf(go, ctx); id && detail::RefTarget<T>(go) == target) {
            out = id;
            return;
        }
        const std::string prefab = detail::PrefabNameOf(go);
        if (!prefab.empty() && detail::RefTarget<T>(go) == target) {
            out = Json::object();
            out["prefab"] = prefab;
            return;
        }
        ctx.Error("the reference to \"" + go->name() +
                  "\" points outside the file and is written as null");
    }

    static bool Read(const Json& in, Ref<T>& value, JsonReadContext& ctx) {
        Object* obj = nullptr;
        if (!detail::ReadObjectRef(in, ctx, obj)) return false;
        if (!obj) {
            value = nullptr;
            return true;
        }
        T* target = detail::RefTarget<T>(obj);
        if (!target) {
            ctx.Error("\"" + obj->name() + "\" has no " + detail::TypeLabel<T>() +
                      "; the reference stays empty");
            return false;
        }
        value = target;
        return true;
    }
};

}  // namespace engine
