#pragma once
// AutomaticSlidingDoorControl: a door that slides in a straight line between
// its closed and its open point at a steady rate (processSpeed: the share of
// the way per second, so a move takes 1 / processSpeed seconds). A new status
// given mid-way turns the door back from where it is: the progress left
// becomes the progress made, so a door reversed at 30 % returns over that
// 30 %. IsDoorOpened shows the status it moves to. The fire pit's doors use
// it. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::World {

class AutomaticSlidingDoorControl final : public engine::MonoBehaviour {
public:
    /// Places the door at its start point, at rest.
    void Awake() override;
    /// Moves the door while it changes position.
    void Update() override;

    /// Toggles the status.
    void ChangeDoorStatus();
    /// Nothing when the door already has (or moves to) `isOpened`.
    void ChangeDoorStatus(bool isOpened);
    bool IsDoorOpened() const { return isDoorOpened; }
    bool IsDoorChangePositionProcess() const { return isDoorChangePositionProcess; }
    float DoorChangePositionProgress() const { return doorChangePositionProgress; }
    /// Clamped to [0, 1].
    void SetDoorChangePositionProgress(float value);
    /// The door at `progress` (clamped to [0, 1]) of the way from `start`'s
    /// position to `end`'s.
    void SetDoorLerpPosition(const engine::Transform* start, const engine::Transform* end,
                             float progress);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("doorTransform", doorTransform);
        v("openedDoorPosition", openedDoorPosition);
        v("closedDoorPosition", closedDoorPosition);
        v("isDoorOpenedOnStart", isDoorOpenedOnStart);
        v("processSpeed", processSpeed);
    }

    engine::Ref<engine::Transform> doorTransform;
    engine::Ref<engine::Transform> openedDoorPosition;
    engine::Ref<engine::Transform> closedDoorPosition;
    bool isDoorOpenedOnStart = false;
    /// Share of the way per second (1: a move takes a second).
    float processSpeed = 1.0f;

private:
    /// Advances a move by `deltaTime` seconds.
    void Advance(float deltaTime);

    bool isDoorOpened = false;
    bool isDoorChangePositionProcess = false;
    float doorChangePositionProgress = 0.0f;
};

}  // namespace Brawnex::World
