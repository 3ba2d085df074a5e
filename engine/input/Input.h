#pragma once
// The per-frame input API: keys, mouse buttons and touches as polled state
// ("held", "went down this frame", "went up this frame"), derived from the
// same device events as the action system. Game code that polls (drag
// handling, debug keys) uses it. With simulateMouseWithTouches (the default)
// mouse button 0 and the mouse position also follow the primary touch.
//
// Reads the running engine's input system; without one everything reads as
// released.

#include <string_view>
#include <vector>

#include "engine/input/DeviceControls.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The per-frame key API's name for keys.
using KeyCode = Key;

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// By key name ("space", "w", "up", "escape"); an unknown name is reported.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin bottom left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }

    static int touchCount();
    /// Touches in slot order; an index out of range is reported and reads as
    /// a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return true; }

    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);
};

}  // namespace engine
