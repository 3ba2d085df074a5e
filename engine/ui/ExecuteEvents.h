#pragma once
// Sends one UI event to the handlers of a game object: every component on
// it that implements the handler interface and is active and enabled gets
// the call, in component order. The hierarchy forms walk up from an object to
// the first one that has such a handler, as pointer events bubble.
// An exception in a handler is logged and the others still run.

#include <exception>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

class ExecuteEvents {
public:
    /// Whether `go` has an enabled handler of type H.
    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
        for (H* h : go->GetComponents<H>())
            if (Eligible(h)) return true;
        return false;
    }

    /// `root` or its nearest ancestor that can handle H; null when none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Calls `fn` on every enabled H of `target`. True when one was called.
    template <class H, class Data>
    static bool Execute(GameObject* target, Data& data, void (H::*fn)(Data&)) {
        if (!target || !target->IsAlive()) return false;
        bool any = false;
        for (H* h : target->GetComponents<H>()) {
            if (!Eligible(h)) continue;
            any = true;
            try {
                (h->*fn)(data);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogException("Unknown exception in a UI event handler");
            }
        }
        return any;
    }
    template <class H, class Data, class Base>
    requires(std::is_base_of_v<Base, Data> &&
             !std::is_same_v<Base, Data>) static bool Execute(GameObject* target, Data& data,
                                                              void (H::*fn)(Base&)) {
        Base& base = data;
        return Execute<H, Base>(target, base, fn);
    }

    /// Executes on the handler GetEventHandler finds; returns that object.
    template <class H, class Data, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, Fn fn) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, data, fn);
        return handler;
    }

private:
    template <class H>
    static bool Eligible(H* h) {
        const auto* component = dynamic_cast<const Component*>(h);
        if (!component || !component->IsAlive()) return false;
        if (const auto* b = dynamic_cast<const Behaviour*>(component))
            return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace engine
