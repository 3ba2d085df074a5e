#pragma once
// The brain's state machine as its states see it. T is a concrete state type
// the brain registered (the arena's override state answers to
// AiCharacterLocationActivityState whatever its class).
//
// Switches happen on the main thread. SwitchState switches at once (end of
// the current state, then begin of the new one; switching to the current
// state restarts it); called from a worker half it becomes a deferred
// request. SwitchStateAsync stores a deferred request that the brain applies
// at its next step; of several requests the last one wins. Asking for a type
// the brain does not hold logs an error: a switch is skipped, a lookup gives
// null.

#include <typeindex>
#include <typeinfo>

#include "ai/contracts/IAiCharacterBaseLogicState.h"

namespace Brawnex::Characters {

class IAiStateMachineBehaviour {
public:
    virtual ~IAiStateMachineBehaviour() = default;

    template <class T>
    void SwitchState() {
        SwitchStateByType(typeid(T));
    }
    template <class T>
    void SwitchStateAsync() {
        SwitchStateAsyncByType(typeid(T));
    }
    /// Safe from any thread: the registered states never change.
    template <class T>
    T* GetStateInstance() {
        return dynamic_cast<T*>(GetStateInstanceByType(typeid(T)));
    }
    /// Main thread: returns once no worker half of this machine runs, so what
    /// the caller writes next is never read by a running one. A no-op on the
    /// machine's own worker half.
    virtual void WaitForAsyncUpdate() = 0;
    /// True while the caller runs in one of this machine's worker halves.
    virtual bool IsInAsyncUpdate() const = 0;

protected:
    virtual void SwitchStateByType(std::type_index type) = 0;
    virtual void SwitchStateAsyncByType(std::type_index type) = 0;
    virtual IAiCharacterBaseLogicState* GetStateInstanceByType(std::type_index type) = 0;
};

}  // namespace Brawnex::Characters
