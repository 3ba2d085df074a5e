#pragma once
// FloorButton: a pressure plate. Every collider entering its trigger raises
// OnButtonPressed and sinks it to its pressed position; it rises again, with
// OnButtonUnpressed, when the last collider on it has left. The plate's
// trigger is on its own object and sinks with it. Main thread only.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Fwd.h"
#include "engine/scene/SceneEvent.h"
#include "engine/tween/Tween.h"

namespace Brawnex::World {

class FloorButton final : public engine::MonoBehaviour {
public:
    /// Takes the rest position and the pressed one.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    /// Down while a collider is on it.
    bool IsPressed() const { return !enteredColliders.empty(); }
    std::size_t EnteredCount() const { return enteredColliders.size(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("OnButtonPressed", OnButtonPressed);
        v("OnButtonUnpressed", OnButtonUnpressed);
        v("pressedOffset", pressedOffset);
        v("pressedAnimationDuration", pressedAnimationDuration);
        v("moveCurve", moveCurve);
    }

    engine::SceneEvent<> OnButtonPressed;
    engine::SceneEvent<> OnButtonUnpressed;
    /// World offset of the pressed position from the rest position (m).
    engine::Vector3 pressedOffset{0, -0.05f, 0};
    /// Seconds of a move either way.
    float pressedAnimationDuration = 0.2f;
    /// The moves' ease; linear without keys.
    engine::AnimationCurve moveCurve;

private:
    void MoveTo(const engine::Vector3& position);

    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Tween buttonMoveTween;
    std::vector<engine::Ref<engine::Collider>> enteredColliders;
};

}  // namespace Brawnex::World
