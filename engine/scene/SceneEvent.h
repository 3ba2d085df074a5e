#pragma once
// SceneEvent: an event field of a scene component that scenes and prefabs
// wire to other objects' methods (a floor button's OnButtonPressed opens the
// elevator doors). It holds two lists, called in this order by Invoke:
//
// - persistent calls, read from the component's fields in the file: each
//   names a target in the same file, a component type and one of that
//   type's registered scene event methods (ComponentTypeBuilder::EventMethod)
//   with its fixed argument. They are copied by Instantiate (targets inside
//   the copied hierarchy point into the copy) and written back by
//   SceneFile::Write;
// - run-time listeners added by code (AddListener), which get the event's
//   arguments. They are never copied or written: a copy of the event starts
//   without listeners, and assigning one event to another keeps the
//   destination's listeners.
//
// In files the field is a list of calls (data/README.md, "Scene events"):
//
//   "OnButtonPressed": [
//     {"target": 12, "type": "Brawnex.World.ElevatorDoors", "method": "OpenDoors"},
//     {"target": 14, "type": "Brawnex.World.LiftingPlatformController",
//      "method": "SetStatus", "bool": true}]
//
// A call that cannot be resolved (unknown type or method, a target without
// that component, a wrong argument) is reported with the file, object,
// component and field and left out; the others load. A call whose target has
// been destroyed is skipped. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonContext.h"
#include "engine/scene/SceneEventMethod.h"

namespace engine {

struct CloneMap;
struct ComponentType;

/// One persistent call: target.method(argument).
struct SceneEventCall {
    Ref<Component> target;
    const ComponentType* type = nullptr;  // as the file names it (may be a base)
    const SceneEventMethod* method = nullptr;
    SceneEventArgument argument;
};

/// The persistent half, shared by every SceneEvent<Args...>.
class SceneEventBase {
public:
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    /// Empty when `index` is out of range.
    std::string GetPersistentMethodName(int index) const;
    /// Null when `index` is out of range or the target is gone.
    Component* GetPersistentTarget(int index) const;

    /// Instantiate: targets (and object arguments) inside the copy.
    void RemapRefs(const CloneMap& map);

    // The file form (JsonCodec<SceneEvent<...>>).
    void WriteCalls(Json& out, JsonWriteContext& ctx) const;
    bool ReadCalls(const Json& in, JsonReadContext& ctx);

protected:
    void InvokePersistent() const;

private:
    std::vector<SceneEventCall> calls_;
};

template <class... Args>
class SceneEvent : public SceneEventBase {
public:
    using Listener = std::function<void(Args...)>;

    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : SceneEventBase(other) {}
    SceneEvent& operator=(const SceneEvent& other) {
        SceneEventBase::operator=(other);
        return *this;
    }

    EventHandle AddListener(Listener listener) { return listeners_.Subscribe(std::move(listener)); }
    void RemoveListener(EventHandle handle) { listeners_.Unsubscribe(handle); }
    /// Run-time listeners only; the persistent calls stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t GetListenerCount() const { return listeners_.Count(); }

    /// The persistent calls, then the listeners, as they were when the invoke
    /// began (a call may destroy the event's own component).
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        const Event<Args...> listeners = listeners_;
        InvokePersistent();
        listeners.Invoke(std::forward<CallArgs>(args)...);
    }

private:
    Event<Args...> listeners_;
};

template <class... Args>
struct JsonCodec<SceneEvent<Args...>, void> {
    static void Write(Json& out, const SceneEvent<Args...>& value, JsonWriteContext& ctx) {
        value.WriteCalls(out, ctx);
    }
    static bool Read(const Json& in, SceneEvent<Args...>& value, JsonReadContext& ctx) {
        return value.ReadCalls(in, ctx);
    }
};

}  // namespace engine
