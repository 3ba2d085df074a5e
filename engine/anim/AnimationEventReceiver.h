#pragma once
// The receiving end of animation events. C++ has no message sending, so a
// component on the animator's object that wants events derives from this
// mix-in and registers a handler per method name, usually in Awake:
//
//   class Footsteps : public MonoBehaviour, public AnimationEventReceiver {
//       void Awake() override {
//           RegisterAnimationEvent("Footstep", [this](const AnimationEvent& e) {
//               Step(e.intParameter);
//           });
//       }
//   };
//
// The animator calls the handlers of every receiver on its object that has
// one for the event's function name, in component order.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    /// Replaces any handler of that name. Accepts a callable taking the event,
    /// its string parameter or nothing.
    template <class F>
    void RegisterAnimationEvent(std::string functionName, F&& handler) {
        if constexpr (std::is_invocable_v<F&, const AnimationEvent&>) {
            Set(std::move(functionName), Handler(std::forward<F>(handler)));
        } else if constexpr (std::is_invocable_v<F&, const std::string&>) {
            Set(std::move(functionName),
                [h = std::forward<F>(handler)](const AnimationEvent& e) mutable {
                    h(e.stringParameter);
                });
        } else {
            static_assert(std::is_invocable_v<F&>,
                          "an animation event handler takes the event, a text or nothing");
            Set(std::move(functionName),
                [h = std::forward<F>(handler)](const AnimationEvent&) mutable { h(); });
        }
    }
    void UnregisterAnimationEvent(std::string_view functionName);

    /// Calls the handler for the event's function name; false when there is none.
    bool HandleAnimationEvent(const AnimationEvent& event);

protected:
    AnimationEventReceiver() = default;
    virtual ~AnimationEventReceiver() = default;

private:
    void Set(std::string functionName, Handler handler);
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace engine
