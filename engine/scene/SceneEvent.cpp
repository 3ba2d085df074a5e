/*
 * Reads, writes, remaps and runs the persistent calls of a scene event. ReadCall resolves an entry
 * in steps: component type, argument kind, target, method and last the argument's value; the first
 * step that fails reports the entry and drops it. Every call kept in calls_ therefore has a type
 * and a method, and InvokePersistent and WriteCalls use them unchecked. The target is a Ref that
 * may become empty later, so it is tested each time a call runs.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/RefCodec.h"

namespace engine {

namespace {

using Kind = SceneEventArgumentKind;

// The argument members ReadCall looks for. None is left out, so a member called "none" is ignored.
constexpr Kind kArgumentKinds[] = {Kind::Bool, Kind::Int, Kind::Float, Kind::String, Kind::Object};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string TypeNameOf(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    // Falls back on general words, so the message still reads well for a type the registry does
    // not know.
    return info ? info->fullName : "the parameter's type";
}

std::string ArgumentPhrase(Kind kind) {
    return kind == Kind::None ? "without an argument" : "taking " + EnumName(kind);
}

// Reads `in` (the call's argument member) as the method's argument; false
// (reported) when it cannot be used.
bool ReadArgument(const Json& in, const SceneEventMethod& method, SceneEventArgument& out,
                  JsonReadContext& ctx) {
    // The method's kind picks the reader, not the JSON value. ReadCall looked the method up by the
    // kind of the member it found, so the two agree.
    switch (method.argument) {
        case Kind::None:
            out = std::monostate{};
            return true;
        case Kind::Bool: {
            bool v = false;
            if (!FromJson(in, v, ctx)) return false;
            out = v;
            return true;
        }
        case Kind::Int: {
            int v = 0;
            if (!FromJson(in, v, ctx)) return false;
            out = v;
            return true;
        }
        case Kind::Float: {
            float v = 0.0f;
            if (!FromJson(in, v, ctx)) return false;
            out = v;
            return true;
        }
        case Kind::String: {
            // Tested first because get<std::string> throws on a value of another JSON type.
            if (!in.is_string()) {
                detail::Mismatch(ctx, "a text", in);
                return false;
            }
            out = in.get<std::string>();
            return true;
        }
        case Kind::Object: {
            Object* obj = nullptr;
            if (!detail::ReadObjectRef(in, ctx, obj)) return false;
            // Narrows the reference to the parameter's type: an id naming a game object becomes
            // the wanted component on it. A null reference is a valid argument and stays null;
            // only an object without a match is refused.
            Object* target = obj ? method.objectOf(obj) : nullptr;
            if (obj && !target) {
                ctx.Error(Quoted(obj->name()) + " has no " + TypeNameOf(method.parameterType) +
                          "; the call is skipped");
                return false;
            }
            // The narrowed object is stored, so the dynamic_cast made when the method is invoked
            // finds the parameter's type.
            out = Ref<Object>(target);
            return true;
        }
    }
    // Reached only when the kind holds a value outside the enumeration.
    return false;
}

// An object argument as the file names it: its own id, or (for a component
// the parameter finds on its object) the object's id, or the prefab's name.
Json WriteObjectArgument(const SceneEventMethod& method, Object* target, JsonWriteContext& ctx) {
    if (!target) return nullptr;
    // FileIdOf gives 0 for an object without an id, which makes the condition false and moves on
    // to the next form.
    if (int64_t id = detail::FileIdOf(target, ctx)) return id;
    // Naming the object instead of the component works only if reading leads back to this same
    // component. When objectOf picks another one on that object, the general writer below takes
    // over.
    if (auto* c = dynamic_cast<Component*>(target); c && method.objectOf(c->gameObject()) == c) {
        if (int64_t id = detail::FileIdOf(c->gameObject(), ctx)) return id;
        const std::string prefab = detail::PrefabNameOf(c->gameObject());
        if (!prefab.empty()) return Json{{"prefab", prefab}};
    }
    return ToJson(Ref<Object>(target), ctx);  // a prefab root, or reported
}

bool ReadCall(const Json& in, SceneEventCall& call, JsonReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Error(std::string("expected an object, found ") + detail::JsonKindName(in) +
                  "; the call is skipped");
        return false;
    }
    // Fetches a required text member, reporting one that is missing or of another type.
    auto text = [&](const char* name, std::string& value) {
        auto it = in.find(name);
        if (it == in.end() || !it->is_string()) {
            ctx.Error(std::string("a scene event call needs a \"") + name +
                      "\" text; the call is skipped");
            return false;
        }
        value = it->get<std::string>();
        return true;
    };
    std::string typeName, methodName;
    if (!text("type", typeName) || !text("method", methodName)) return false;
    const ComponentType* type = ComponentRegistry::Instance().FindByName(typeName);
    // The type's find function is needed below to get from a game object to its component, so a
    // type without one is refused as well.
    if (!type || !type->find) {
        ctx.Error("component type " + Quoted(typeName) + " is not registered; the call to " +
                  Quoted(methodName) + " is skipped");
        return false;
    }

    // The argument: at most one member named after its kind.
    Kind kind = Kind::None;
    const Json* argument = nullptr;
    // The loop goes on after a match in order to catch a second argument: {"bool": true, "int": 1}
    // is refused at "int".
    for (Kind k : kArgumentKinds) {
        auto it = in.find(EnumName(k));
        if (it == in.end()) continue;
        if (argument) {
            ctx.Error("a scene event call has one argument at most; the call to " +
                      Quoted(methodName) + " is skipped");
            return false;
        }
        kind = k;
        argument = &*it;
    }

    // The target, before the method, so that errors name the object.
    Object* targetObject = nullptr;
    {
        JsonContext::Scope scope(ctx, "target");
        auto it = in.find("target");
        if (it == in.end() || it->is_null()) {
            ctx.Error("a scene event call needs a target; the call to " + Quoted(methodName) +
                      " is skipped");
            return false;
        }
        if (!detail::ReadObjectRef(*it, ctx, targetObject)) return false;
        // ReadObjectRef succeeds with null for an id of 0, so a successful read alone does not
        // prove there is a target.
        if (!targetObject) {
            ctx.Error("a scene event call needs a target; the call to " + Quoted(methodName) +
                      " is skipped");
            return false;
        }
    }
    // The file may name a game object, which is searched for the component, or a component, which
    // must itself be of the type; its neighbours are not searched.
    Component* target = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(targetObject))
        target = type->find(*go);
    else if (auto* c = dynamic_cast<Component*>(targetObject); c && type->is(*c))
        target = c;
    if (!target) {
        ctx.Error(Quoted(targetObject->name()) + " has no " + typeName + "; the call to " +
                  Quoted(methodName) + " is skipped");
        return false;
    }

    // The kind takes part in the lookup, so a method registered with a bool does not match a call
    // that gives no argument.
    const SceneEventMethod* method =
        ComponentRegistry::Instance().FindMethod(*type, methodName, kind);
    if (!method) {
        ctx.Error(Quoted(target->name()) + ": " + typeName + " has no scene event method " +
                  Quoted(methodName) + " " + ArgumentPhrase(kind) + "; the call is skipped");
        return false;
    }
    call.argument = std::monostate{};
    if (argument) {
        JsonContext::Scope scope(ctx, EnumName(kind));
        if (!ReadArgument(*argument, *method, call.argument, ctx)) return false;
    }
    // These are set last. After an earlier return the call may be partly filled, and ReadCalls
    // discards it.
    call.target = target;
    call.type = type;
    call.method = method;
    return true;
}

}  // namespace

std::string SceneEventBase::GetPersistentMethodName(int index) const {
    if (index < 0 || index >= GetPersistentEventCount()) return {};
    return calls_[static_cast<size_t>(index)].method->name;
}

Component* SceneEventBase::GetPersistentTarget(int index) const {
    if (index < 0 || index >= GetPersistentEventCount()) return nullptr;
    return calls_[static_cast<size_t>(index)].target.get();
}

// Only references change. The type and method describe registered code and serve the copy equally
// well; get_if gives null for arguments of other kinds, which stay as they are.
void SceneEventBase::RemapRefs(const CloneMap& map) {
    for (SceneEventCall& call : calls_) {
        call.target = map.Map(call.target.get());
        if (auto* obj = std::get_if<Ref<Object>>(&call.argument)) *obj = map.Map(obj->get());
    }
}

void SceneEventBase::InvokePersistent() const {
    // Spares copying the list for an event with no calls.
    if (calls_.empty()) return;
    // A copy: a call may destroy the component that holds this event.
    const std::vector<SceneEventCall> calls = calls_;
    for (const SceneEventCall& call : calls)
        if (Component* target = call.target.get()) call.method->invoke(*target, call.argument);
}

void SceneEventBase::WriteCalls(Json& out, JsonWriteContext& ctx) const {
    out = Json::array();
    for (const SceneEventCall& call : calls_) {
        Json entry = Json::object();
        entry["target"] = ToJson(call.target, ctx);
        // The type as the file named it is kept, so a call made through a base type is written
        // with that base again.
        entry["type"] = call.type->fullName;
        entry["method"] = call.method->name;
        const std::string kind = EnumName(call.method->argument);
        // std::get throws if the variant holds another alternative. ReadArgument stored the one
        // that belongs to the method's kind, so the two match here.
        switch (call.method->argument) {
            case Kind::None:
                break;
            case Kind::Bool:
                entry[kind] = std::get<bool>(call.argument);
                break;
            case Kind::Int:
                entry[kind] = std::get<int>(call.argument);
                break;
            case Kind::Float:
                entry[kind] = ToJson(std::get<float>(call.argument), ctx);
                break;
            case Kind::String:
                entry[kind] = std::get<std::string>(call.argument);
                break;
            case Kind::Object:
                entry[kind] = WriteObjectArgument(*call.method,
                                                  std::get<Ref<Object>>(call.argument).get(), ctx);
                break;
        }
        out.push_back(std::move(entry));
    }
}

bool SceneEventBase::ReadCalls(const Json& in, JsonReadContext& ctx) {
    if (in.is_null()) {
        calls_.clear();
        return true;
    }
    // A value of the wrong type leaves the existing calls in place, whereas null above empties
    // them.
    if (!in.is_array()) {
        detail::Mismatch(ctx, "a list of calls", in);
        return false;
    }
    // Built aside and then swapped in, so the new list replaces the old one rather than adding to
    // it.
    std::vector<SceneEventCall> calls;
    for (size_t i = 0; i < in.size(); ++i) {
        JsonContext::Scope scope(ctx, i);
        SceneEventCall call;
        // A refused call leaves no gap: if the second of three entries fails, persistent index 1
        // is the file's third entry. The read as a whole still succeeds.
        if (ReadCall(in[i], call, ctx)) calls.push_back(std::move(call));
    }
    calls_ = std::move(calls);
    return true;
}

}  // namespace engine
