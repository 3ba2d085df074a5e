/*
 * Declares a fan that owns a list of doors, each holding its own stops and running tween. The
 * phase callbacks start the moves, and the disable and destroy steps kill them, so no door goes on
 * moving after its fan stops.
 */
#pragma once
// A switchable fan whose doors open with each phase's start and close with
// its end. Main thread.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "world/traps/SwitchableFanController.h"

namespace Brawnex::Traps {

class SwitchableFanControllerWithDoors final : public SwitchableFanController {
public:
    /// A door and its two stops.
    struct DoorData {
        engine::Ref<engine::Transform> doorTransform;
        engine::Ref<engine::Transform> openDoorPosition;
        engine::Ref<engine::Transform> closeDoorPosition;
        /// Seconds.
        float moveDuration = 0.5f;
        // Runtime state, left out of Fields; it holds the latest move so that the next one can
        // replace it.
        engine::Tween tween;

        void SetOpen() { MoveTo(openDoorPosition.get()); }
        void SetClose() { MoveTo(closeDoorPosition.get()); }
        void KillDoorTween() { tween.Kill(); }

        template <class V>
        void Fields(V& v) {
            v("doorTransform", doorTransform);
            v("openDoorPosition", openDoorPosition);
            v("closeDoorPosition", closeDoorPosition);
            v("moveDuration", moveDuration);
        }

    private:
        void MoveTo(const engine::Transform* stop);
    };

    void ActivationAppendCallback(engine::ParticleSystem* effect, bool isDeathTrapActive) override;
    void DisActivationAppendCallback(engine::ParticleSystem* effect) override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        // Fields is a template and cannot be virtual, so the base fields are visited only through
        // this explicit call.
        SwitchableFanController::Fields(v);
        v("doors", doors);
    }

    std::vector<DoorData> doors;
};

}  // namespace Brawnex::Traps
