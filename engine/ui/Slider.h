/*
 * Declares a control that stores a raw value with its bounds and derives the rest on request: the
 * normalized position from value and bounds, the axis and flip from the direction. Set is the one
 * path by which the setters change the value, and its notify flag decides whether onValueChanged
 * may fire. Layout is touched only through the two optional rects.
 */
#pragma once
// Slider: a value between minValue and maxValue (whole numbers optionally),
// set by dragging or pressing along the handle's (or fill's) parent rect.
// It drives its fill rect's and handle's anchors to show the value.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UIEvent<float>;
    // Invoked with the clamped and rounded value, and only when that differs from the stored one.
    // Changing a bound or wholeNumbers can fire it too.
    SliderEvent onValueChanged;

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    // Takes a fraction of the range and notifies like SetValue.
    void SetNormalizedValue(float value);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Hands out the members directly, so a visitor that writes them skips clamping, drawing and
    // the event; OnEnable makes up for the first two. A new saved setting must be added here.
    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("fillRect", fillRect_);
        v("handleRect", handleRect_);
        v("direction", direction_);
        v("minValue", minValue_);
        v("maxValue", maxValue_);
        v("wholeNumbers", wholeNumbers_);
        v("value", value_);
    }

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // Component index used on vectors and anchors: 0 for x, 1 for y.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True when the value grows towards smaller x or y, so positions are mirrored as 1 - n.
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    // Shared test for press and drag: active, interactable and the left button.
    bool MayDrag(const PointerEventData& eventData) const;

    // Either rect may be null. Drags are measured in the handle's parent, or in the fill's parent
    // if the handle has none.
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    // May be out of range or unrounded between a write through Fields and OnEnable; value() rounds
    // for that reason.
    float value_ = 0.0f;
    // Grab point in the handle's local space, zero when the press landed beside the handle. It has
    // meaning only during a drag, so Fields leaves it out.
    Vector2 offset_;
};

}  // namespace engine
