#pragma once
// One state of a computer fighter's (or NPC hazard's) brain. The brain keeps
// one state current and drives it every physics step in two halves: the
// asynchronous half on a worker task (it decides where the state goes next)
// and the synchronous half on the main thread (it steers). Everything else
// runs on the main thread.

#include "engine/math/Vector3.h"

namespace Brawnex::Characters {

class IAiStateMachineBehaviour;

class IAiCharacterBaseLogicState {
public:
    virtual ~IAiCharacterBaseLogicState() = default;

    /// Where the fighter walks and turns; read by the brain after each synchronous half.
    virtual engine::Vector3 MoveDirection() const = 0;
    virtual engine::Vector3 RotationDirection() const = 0;
    virtual bool IsStateReady() const = 0;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// The brain hands itself over once, when it is built.
    virtual void SetupAiStateMachineBehaviour(
        IAiStateMachineBehaviour& aiStateMachineBehaviour) = 0;

    virtual void OnStateBegin() = 0;
    /// Main thread, once per physics step while the state is current.
    virtual void OnStateSyncUpdate() = 0;
    /// A worker thread, once per physics step while the state is current. It
    /// changes state only by a deferred switch and writes only word-sized
    /// atomic fields of its own.
    virtual void OnStateAsyncUpdate() = 0;
    virtual void OnStateEnd() = 0;
    /// Main thread, every physics step and for every state, current or not,
    /// after the step's main-thread work and just before the next worker task
    /// starts: no worker of this brain runs then, and what a state copies here
    /// for its workers holds for the whole task and includes this step's
    /// main-thread changes.
    virtual void OnAsyncUpdateStarting() = 0;
};

}  // namespace Brawnex::Characters
