#pragma once
// MonoBehaviour: the base class of game components. The engine calls its
// virtual callbacks (a class that overrides one replaces its base's version
// unless it calls it):
//   Awake          once, when its object is first active in the hierarchy
//   OnEnable       each time it becomes enabled and active in the hierarchy
//   Start          once, before its first FixedUpdate/Update
//   FixedUpdate    each physics step;  Update each frame;  LateUpdate after
//                  every Update of the frame
//   OnDisable      each time it stops being enabled and active
//   OnDestroy      when destroyed (only if Awake ran)
//   OnApplicationPause/Focus/Quit  delivered to every live behaviour
//   trigger and collision callbacks  delivered by the physics module
// An exception thrown by a callback is logged and the loop goes on.
//
// Frame callbacks are called only on classes that override them (detected at
// AddComponent from the class's own declarations).

#include <cstdint>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/FrameCallbacks.h"
#include "engine/log/Debug.h"

namespace engine {

class Collider;
class Collision;

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override { sceneBehaviour_ = false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// A joint on this object broke with this force (or torque).
    virtual void OnJointBreak(float /*breakForce*/) {}

    /// Runs the coroutine's first step now. Refused (with an error, empty
    /// handle) when the object is inactive in the hierarchy.
    CoroutineHandle StartCoroutine(Coroutine routine);
    /// A missing or finished handle is ignored.
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    /// Whether Start has run.
    bool started() const { return started_; }
    /// The callbacks its class overrides (detail::kCalls* bits).
    uint8_t overriddenCallbacks() const { return frameCallbacks_; }

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
    }

protected:
    MonoBehaviour() { sceneBehaviour_ = true; }

private:
    friend class ObjectSystem;
    void OnComponentAwake() final { Awake(); }
    void OnComponentEnable() final { OnEnable(); }
    void OnComponentDisable() final { OnDisable(); }
    void OnComponentDestroy() final { OnDestroy(); }

    uint8_t frameCallbacks_ = detail::kCallsAll;  // see FrameCallbacks.h
    bool started_ = false;
    bool queuedForStart_ = false;
};

/// Calls `send(behaviour)` on every live scene behaviour of `go`, enabled or
/// not, logging what a callback throws: how the physics module delivers
/// trigger and collision messages.
template <class F>
void SendToBehaviours(GameObject& go, F&& send) {
    for (MonoBehaviour* b : go.GetComponents<MonoBehaviour>()) {
        if (!b->IsAlive()) continue;
        try {
            send(*b);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in a scene callback");
        }
    }
}

}  // namespace engine
