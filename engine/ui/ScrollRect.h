#pragma once
// ScrollRect: scrolls its content rect inside a viewport by dragging or the
// scroll wheel, with inertia after release and an elastic (or clamped)
// return at the edges. normalizedPosition is (0, 0) at the content's lower
// left and (1, 1) at its upper right. Movement runs in LateUpdate on
// unscaled time, so it is the same with the game paused.

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = UIEvent<Vector2>;
    ScrollRectEvent onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    /// The visible area; this object's rect when unset.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform* viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic return takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    /// Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("content", content_);
        v("viewport", viewport_);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("elasticity", elasticity);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
        v("scrollSensitivity", scrollSensitivity);
        v("horizontalScrollbar", horizontalScrollbar_);
        v("verticalScrollbar", verticalScrollbar_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void AttachScrollbars();
    void DetachScrollbars();
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars();
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    EventHandle horizontalListener_, verticalListener_;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
