#pragma once
// TriggerGateMechanismControl: a gate of one or more turning leaves with a
// collider that blocks the way while it is shut. Scene events open and shut
// it (animated or at once); it raises onGateOpenEvent or onGateCloseEvent
// after each change. It starts in isGateStatusOnStart, at once. Main thread
// only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneEvent.h"
#include "world/mechanisms/RotationGateControl.h"

namespace Brawnex::World {

class TriggerGateMechanismControl final : public engine::MonoBehaviour {
public:
    void Start() override;

    /// Every leaf to `open`; the blocking collider (and its object) on
    /// exactly when shut; then the matching event.
    void SetGateStatus(bool open, bool isImmediately);
    void SetGateStatusOpen() { SetGateStatus(true, false); }
    void SetGateStatusClose() { SetGateStatus(false, false); }
    void SetGateStatusOpenImmediately() { SetGateStatus(true, true); }
    void SetGateStatusCloseImmediately() { SetGateStatus(false, true); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("gateCollider", gateCollider);
        v("gateControls", gateControls);
        v("isGateStatusOnStart", isGateStatusOnStart);
        v("onGateOpenEvent", onGateOpenEvent);
        v("onGateCloseEvent", onGateCloseEvent);
    }

    engine::Ref<engine::BoxCollider> gateCollider;
    std::vector<engine::Ref<RotationGateControl>> gateControls;
    /// True: open at start.
    bool isGateStatusOnStart = false;
    engine::SceneEvent<> onGateOpenEvent;
    engine::SceneEvent<> onGateCloseEvent;
};

}  // namespace Brawnex::World
