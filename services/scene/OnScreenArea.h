#pragma once
// A screen area that works as a floating stick: while the primary mouse
// button or any touch is down, the pointer's offset from where it went down,
// clamped to movementRange pixels, is written to controlPath as a stick value
// inside the unit circle (offset / movementRange); otherwise the control
// reads (0, 0). It polls the pointer every frame rather than following UI
// events, so a drag that starts anywhere on screen steers; its pointer and
// drag handlers do nothing, so the events stop at the area.

#include <string>

#include "engine/input/VirtualStick.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Brawnex {

class OnScreenArea : public engine::UIBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    const std::string& controlPath() const { return stick.controlPath; }
    void SetControlPath(std::string path) { stick.controlPath = std::move(path); }
    /// Pixels of pointer travel for a full deflection.
    float MovementRange() const { return stick.movementRange; }
    void SetMovementRange(float range) { stick.movementRange = range; }
    /// The value last written to the control.
    engine::Vector2 StickValue() const { return stick.value(); }

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("controlPath", stick.controlPath);
        v("movementRange", stick.movementRange);
    }

protected:
    void Update() override;
    /// The control returns to (0, 0).
    void OnDisable() override;

private:
    // The stick's logic with a static origin at the press point: the value is
    // the clamped offset of `to` from `from`.
    engine::VirtualStick stick;
    bool isInputPressed = false;
    engine::Vector2 from;
    engine::Vector2 to;
    engine::Vector2 lastMousePosition;
};

}  // namespace Brawnex
