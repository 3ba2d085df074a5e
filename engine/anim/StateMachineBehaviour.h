#pragma once
// Code attached to an animator state: entered, updated every animator update
// while the state plays, exited (also when Play interrupts the state). Game
// types derive from it and register under their full type name, with their
// fields when they have any:
//
//   RegisterRecord<AnimationCompleteHandler, StateMachineBehaviour>(
//       "Brawnex.AnimationCompleteHandler");   // fields read from the controller
//   TypeRegistry::Instance().Register<Plain, StateMachineBehaviour>("Ns.Plain");
//
// Controller data names them in a state's "behaviours"; every animator gets
// its own instances.

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/json/JsonContext.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}

    template <class V>
    void Fields(V&) {}

    /// A new instance of the registered type `fullName` with `fields` applied
    /// (when the type was registered as a record); null (logged) when the name
    /// is unknown or not a StateMachineBehaviour.
    static std::shared_ptr<StateMachineBehaviour> Create(std::string_view fullName,
                                                         const Json& fields,
                                                         std::string_view source);
};

}  // namespace engine
