/*
 * Queues 1 or 0 for the control path only when the pressed state changes, so repeated calls queue
 * nothing.
 */
#include "engine/input/VirtualButton.h"

#include "engine/input/InputSystem.h"

namespace engine {

void VirtualButton::Press() {
    if (pressed_) return;
    pressed_ = true;
    InputSystem::QueueControlValue(controlPath, 1.0f);
}

void VirtualButton::Release() {
    if (!pressed_) return;
    pressed_ = false;
    InputSystem::QueueControlValue(controlPath, 0.0f);
}

}  // namespace engine
