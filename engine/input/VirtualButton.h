#pragma once
// The logic of an on-screen button: writes 1 to a control path while pressed
// and 0 on release ("<Gamepad>/buttonSouth" by default). The OnScreenButton
// component drives it from UI pointer events.

#include <string>

namespace engine {

class VirtualButton {
public:
    std::string controlPath = "<Gamepad>/buttonSouth";

    void Press();
    void Release();
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

}  // namespace engine
