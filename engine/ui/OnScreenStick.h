#pragma once
// OnScreenStick: a touch stick on a UI canvas. Pressing and dragging on this
// element moves the knob (this element's rect, or `knob`) within
// movementRange and writes the deflection to controlPath, so the actions
// bound to that control (the player's Move on "<Gamepad>/leftStick") follow
// it; releasing recentres it. With the dynamic-origin behaviour the stick
// (and its optional `background`) jumps to where the finger lands: put the
// component on a large touch zone whose child is the knob. Positions are in
// the knob's parent rect. The drag starts without a dead zone.

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/VirtualStick.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

class OnScreenStick : public UIBehaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler,
                      public IInitializePotentialDragHandler {
public:
    float movementRange() const { return stick_.movementRange; }
    void SetMovementRange(float range) { stick_.movementRange = range; }
    const std::string& controlPath() const { return stick_.controlPath; }
    void SetControlPath(std::string path) { stick_.controlPath = std::move(path); }
    VirtualStick::Behaviour behaviour() const { return stick_.behaviour; }
    void SetBehaviour(VirtualStick::Behaviour b) { stick_.behaviour = b; }

    /// The moving part; this element when unset.
    RectTransform* knob() const;
    void SetKnob(RectTransform* knob) { knob_ = knob; }
    /// Follows the origin with a dynamic origin; optional.
    RectTransform* background() const { return background_.get(); }
    void SetBackground(RectTransform* background) { background_ = background; }

    const VirtualStick& stick() const { return stick_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("movementRange", stick_.movementRange);
        v("controlPath", stick_.controlPath);
        v("behaviour", stick_.behaviour);
        v("knob", knob_);
        v("background", background_);
    }

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool LocalPoint(const PointerEventData& eventData, Vector2& point) const;
    void PlaceKnob();

    VirtualStick stick_;
    Ref<RectTransform> knob_;
    Ref<RectTransform> background_;
    Vector2 restPosition_;
    bool started_ = false;
};

}  // namespace engine
