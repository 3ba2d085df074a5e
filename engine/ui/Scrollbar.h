/*
 * Holds the state of a handle on a track: its position, its length, a step count, and a direction
 * from which an axis index and a flip flag are derived. Both public value setters go through one
 * private Set and differ only in the notify flag. The drag handlers come on top of the pointer and
 * selection handlers inherited from Selectable.
 */
#pragma once
// Scrollbar: a handle of `size` (0..1 of the track) at `value` (0..1) along
// its direction, set by dragging the handle; optionally in numberOfSteps
// steps. ScrollRect drives and follows it.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = UIEvent<float>;
    ScrollEvent onValueChanged;

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    /// 0 or 1: continuous; n > 1: the value snaps to n positions.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Not virtual, so the base's fields must be passed on by hand, here first. The visitor
    // receives the members themselves: one that writes to them bypasses Set and the other setters.
    // offset_ is not passed.
    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("handleRect", handleRect_);
        v("direction", direction_);
        v("value", value_);
        v("size", size_);
        v("numberOfSteps", numberOfSteps_);
    }

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // Index of the vector component the track runs along: 0 for x, 1 for y. BottomToTop gives 1.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True for the directions that run against growing x or y. TopToBottom therefore gives axis 1
    // with reverse true.
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    // As a share of the track, 0.2 makes a 40 unit handle on a 200 unit track.
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 offset_;
};

}  // namespace engine
