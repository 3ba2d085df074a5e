/*
 * Turns polled input into press, drag and release calls on the stick, with a press always coming
 * before the first drag.
 */
#include "services/scene/OnScreenArea.h"

#include "engine/input/Input.h"

namespace Brawnex {

namespace {

bool AnyTouchDown() {
    // A lifted finger can still be listed in its last frame, so its phase has to be checked.
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            return true;
    return false;
}

}  // namespace

void OnScreenArea::Update() {
    isInputPressed = engine::Input::GetMouseButton(0) || AnyTouchDown();
    if (!isInputPressed) {
        stick.Release();
        return;
    }
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // A press already held when the area woke up starts where the pointer is.
    if (engine::Input::GetMouseButtonDown(0) || !stick.dragging()) {
        from = {pointer.x, pointer.y};
        stick.Press(from);
    }
    to = {pointer.x, pointer.y};
    stick.Drag(to);
    lastMousePosition = to;
}

void OnScreenArea::OnDisable() {
    isInputPressed = false;
    // A disabled area gets no Update to notice the release, so a held stick is let go here.
    stick.Release();
}

}  // namespace Brawnex
