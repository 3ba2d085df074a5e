#pragma once
// ElevatorDoors: two pairs of sliding leaves (inside and outside) that open
// while their floor button is held down and close when it is released. A
// move starts from where the leaves are: the inside pair at once, the outside
// pair doorsOutsideOpenDelay seconds later. The doors keep no state of their
// own; they follow the button's events. Main thread only.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "world/mechanisms/FloorButton.h"

namespace Brawnex::World {

class ElevatorDoors final : public engine::MonoBehaviour {
public:
    /// Takes the closed positions, works out the open ones and listens to the button.
    void Start() override;
    void OnDestroy() override;

    void OnPressed();
    void OnUnpressed();
    bool IsMoving() const { return doorsSequence.IsPlaying(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("leftDoorOutside", leftDoorOutside);
        v("rightDoorOutside", rightDoorOutside);
        v("leftDoorInside", leftDoorInside);
        v("rightDoorInside", rightDoorInside);
        v("floorButton", floorButton);
        v("doorsOpenOffsetOutside", doorsOpenOffsetOutside);
        v("doorsOpenOffsetInside", doorsOpenOffsetInside);
        v("doorsOutsideOpenDuration", doorsOutsideOpenDuration);
        v("doorsOutsideOpenDelay", doorsOutsideOpenDelay);
        v("doorsInsideOpenDuration", doorsInsideOpenDuration);
        v("doorsOpenCurve", doorsOpenCurve);
    }

    engine::Ref<engine::Transform> leftDoorOutside, rightDoorOutside;
    engine::Ref<engine::Transform> leftDoorInside, rightDoorInside;
    engine::Ref<FloorButton> floorButton;
    /// How far each leaf slides from its closed position (m): the left one
    /// by minus the offset, the right one by plus.
    engine::Vector3 doorsOpenOffsetOutside;
    engine::Vector3 doorsOpenOffsetInside;
    /// Seconds.
    float doorsOutsideOpenDuration = 0.5f;
    float doorsOutsideOpenDelay = 0.0f;
    float doorsInsideOpenDuration = 0.5f;
    /// The leaves' ease; linear without keys.
    engine::AnimationCurve doorsOpenCurve;

private:
    struct Leaves {
        engine::Vector3 leftOutside, rightOutside, leftInside, rightInside;
    };
    void MoveTo(const Leaves& to);

    Leaves closed_{};
    Leaves open_{};
    engine::Tween doorsSequence;
    engine::EventHandle pressed_{}, unpressed_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::World
