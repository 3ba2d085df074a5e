/*
 * Slides four door leaves between two sets of world positions that Start works out once. The
 * button's events choose the set, and MoveTo replaces the running sequence with a new one towards
 * it. OnDestroy undoes both the subscription and the sequence.
 */
#include "world/mechanisms/ElevatorDoors.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "world/mechanisms/CurveEase.h"

namespace Brawnex::World {

namespace {

engine::Vector3 At(const engine::Ref<engine::Transform>& t) {
    return t ? t->position() : engine::Vector3{};
}

}  // namespace

void ElevatorDoors::Start() {
    // The values must follow the member order of Leaves. A missing leaf reads as the origin, which
    // does no harm because MoveTo skips it.
    closed_ = {At(leftDoorOutside), At(rightDoorOutside), At(leftDoorInside),
               At(rightDoorInside)};
    // With an offset of (1, 0, 0), a left leaf at x = -0.5 opens to -1.5 and a right one at 0.5
    // opens to 1.5.
    open_ = {closed_.leftOutside - doorsOpenOffsetOutside,
             closed_.rightOutside + doorsOpenOffsetOutside,
             closed_.leftInside - doorsOpenOffsetInside,
             closed_.rightInside + doorsOpenOffsetInside};
    if (FloorButton* button = floorButton.get()) {
        // The listeners capture this, so their handles are kept for OnDestroy to remove them.
        pressed_ = button->OnButtonPressed.AddListener([this] { OnPressed(); });
        unpressed_ = button->OnButtonUnpressed.AddListener([this] { OnUnpressed(); });
        subscribed_ = true;
    }
}

void ElevatorDoors::OnDestroy() {
    if (subscribed_)
        if (FloorButton* button = floorButton.get()) {
            button->OnButtonPressed.RemoveListener(pressed_);
            button->OnButtonUnpressed.RemoveListener(unpressed_);
        }
    subscribed_ = false;
    doorsSequence.Kill();
}

void ElevatorDoors::OnPressed() {
    MoveTo(open_);
}

void ElevatorDoors::OnUnpressed() {
    MoveTo(closed_);
}

void ElevatorDoors::MoveTo(const Leaves& to) {
    // Two live sequences would both write the same leaves, so the old one goes first.
    doorsSequence.Kill();
    engine::Sequence sequence = engine::Tween::Sequence();
    const engine::EaseFunction ease = CurveEase(doorsOpenCurve);
    auto leaf = [&](const engine::Ref<engine::Transform>& t, const engine::Vector3& p,
                    float seconds) {
        return engine::Tweens::DOMove(t.get(), p, seconds).SetEase(ease);
    };
    if (leftDoorInside) sequence.Join(leaf(leftDoorInside, to.leftInside, doorsInsideOpenDuration));
    if (rightDoorInside)
        sequence.Join(leaf(rightDoorInside, to.rightInside, doorsInsideOpenDuration));
    // Insert places the move at an absolute time: a delay of 0.3 s and a duration of 0.5 s end it
    // at 0.8 s, on closing as on opening.
    if (leftDoorOutside)
        sequence.Insert(doorsOutsideOpenDelay,
                        leaf(leftDoorOutside, to.leftOutside, doorsOutsideOpenDuration));
    if (rightDoorOutside)
        sequence.Insert(doorsOutsideOpenDelay,
                        leaf(rightDoorOutside, to.rightOutside, doorsOutsideOpenDuration));
    sequence.SetLink(this);
    doorsSequence = sequence;
}

}  // namespace Brawnex::World
