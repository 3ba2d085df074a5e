#pragma once
// The frame loop's callbacks as events: the wall-clock timers (and anything
// else that is not a scene object) hang their per-frame work and their focus
// and pause checks here. A scene component, one per game scene. Each callback
// raises its event only when it has listeners. Main thread only.

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace Brawnex::Services {

class RealtimeService : public engine::MonoBehaviour {
public:
    engine::Event<>& OnUpdateEvent() { return onUpdateEvent; }
    engine::Event<>& OnFixedUpdateEvent() { return onFixedUpdateEvent; }
    engine::Event<>& OnLateUpdateEvent() { return onLateUpdateEvent; }
    /// With the new focus state.
    engine::Event<bool>& OnApplicationFocusEvent() { return onApplicationFocusEvent; }
    /// With the new pause state.
    engine::Event<bool>& OnApplicationPauseEvent() { return onApplicationPauseEvent; }
    engine::Event<>& OnApplicationQuitEvent() { return onApplicationQuitEvent; }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Event<> onUpdateEvent;
    engine::Event<> onFixedUpdateEvent;
    engine::Event<> onLateUpdateEvent;
    engine::Event<bool> onApplicationFocusEvent;
    engine::Event<bool> onApplicationPauseEvent;
    engine::Event<> onApplicationQuitEvent;
};

}  // namespace Brawnex::Services
