#pragma once
// OnScreenButton: a UI element that holds a control down while pressed
// ("<Gamepad>/buttonSouth" by default), for on-screen action buttons.

#include <string>

#include "engine/input/VirtualButton.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class OnScreenButton : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    const std::string& controlPath() const { return button_.controlPath; }
    void SetControlPath(std::string path) { button_.controlPath = std::move(path); }
    bool pressed() const { return button_.pressed(); }

    void OnPointerDown(PointerEventData&) override { button_.Press(); }
    void OnPointerUp(PointerEventData&) override { button_.Release(); }

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("controlPath", button_.controlPath);
    }

protected:
    void OnDisable() override { button_.Release(); }

private:
    VirtualButton button_;
};

}  // namespace engine
