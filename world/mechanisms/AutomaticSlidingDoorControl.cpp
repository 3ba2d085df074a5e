/*
 * Moves the door by a progress value that runs from 0 to 1 in the current direction, whichever
 * that is. A toggle flips the status and starts the process, Update advances it each frame, and
 * arrival resets the progress to 0. A progress of 0 therefore also marks a door at rest.
 */
#include "world/mechanisms/AutomaticSlidingDoorControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace Brawnex::World {

void AutomaticSlidingDoorControl::Awake() {
    isDoorOpened = isDoorOpenedOnStart;
    isDoorChangePositionProcess = false;
    doorChangePositionProgress = 0.0f;
    const engine::Transform* start = isDoorOpened ? openedDoorPosition.get()
                                                  : closedDoorPosition.get();
    // Passing the same point as both ends puts the door exactly there, whatever the progress.
    if (start) SetDoorLerpPosition(start, start, 0.0f);
}

void AutomaticSlidingDoorControl::Update() {
    if (isDoorChangePositionProcess) Advance(engine::Time::deltaTime());
}

void AutomaticSlidingDoorControl::ChangeDoorStatus() {
    isDoorOpened = !isDoorOpened;
    // Mirrors the progress because the ends swap. A door 0.25 of the way to open restarts at 0.75
    // of the way to closed, which is the same spot. At rest the progress has to stay 0, since
    // mirroring it to 1 would finish the move in one frame.
    if (doorChangePositionProgress > 0.0f)
        SetDoorChangePositionProgress(1.0f - doorChangePositionProgress);
    isDoorChangePositionProcess = true;
}

void AutomaticSlidingDoorControl::ChangeDoorStatus(bool isOpened) {
    if (isOpened != isDoorOpened) ChangeDoorStatus();
}

void AutomaticSlidingDoorControl::SetDoorChangePositionProgress(float value) {
    doorChangePositionProgress = std::clamp(value, 0.0f, 1.0f);
}

void AutomaticSlidingDoorControl::Advance(float deltaTime) {
    // The clamp makes a long frame stop at the end point instead of passing it.
    SetDoorChangePositionProgress(doorChangePositionProgress + processSpeed * deltaTime);
    if (isDoorOpened)
        SetDoorLerpPosition(closedDoorPosition.get(), openedDoorPosition.get(),
                            doorChangePositionProgress);
    else
        SetDoorLerpPosition(openedDoorPosition.get(), closedDoorPosition.get(),
                            doorChangePositionProgress);
    if (doorChangePositionProgress >= 1.0f) {
        // Without this reset the next toggle would take the finished move for one under way.
        doorChangePositionProgress = 0.0f;
        isDoorChangePositionProcess = false;
    }
}

void AutomaticSlidingDoorControl::SetDoorLerpPosition(const engine::Transform* start,
                                                      const engine::Transform* end,
                                                      float progress) {
    engine::Transform* door = doorTransform.get();
    if (!door || !start || !end) return;
    door->SetPosition(
        engine::Vector3::Lerp(start->position(), end->position(), std::clamp(progress, 0.0f, 1.0f)));
}

}  // namespace Brawnex::World
