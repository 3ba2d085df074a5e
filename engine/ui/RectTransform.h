#pragma once
// RectTransform: the rectangle of a UI element, placed relative to its
// parent's rectangle by anchors (fractions of the parent rect), a pivot
// (fraction of its own rect), an anchored position (pivot offset from the
// anchor reference point) and a size delta (size beyond the anchors' span).
//
// The scene's Transform offers no extension point, so a RectTransform is a
// companion component next to the Transform: it writes the Transform's local
// x and y from the rect values, and picks up moves made on the Transform
// directly (transform()->SetPosition) into its anchored position. Setters
// update this element and its descendants at once; the canvas update each
// frame refreshes every element of every canvas.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class GameObject;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    /// The RectTransform of `go`, or null.
    static RectTransform* Of(const GameObject* go);
    /// The RectTransform of `go`, added when missing; null for null.
    static RectTransform* Require(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    /// The anchored position with the Transform's local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    /// The lower left corner's offset from the lower left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    /// The upper right corner's offset from the upper right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    /// The rectangle in local space: the pivot is the origin.
    Rect rect() const;

    /// Makes the size along `axis` exactly `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge at `inset` from it with `size` along that
    /// axis (layout groups place children this way).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in local space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> localCorners() const;
    /// The same corners in world space.
    std::array<Vector3, 4> worldCorners() const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    /// The parent's RectTransform, or null at a root or under a plain Transform.
    RectTransform* parentRect() const;
    /// The RectTransform of child `index`, or null (no such child, or a plain
    /// Transform there).
    RectTransform* childRect(int index) const;

    /// Which layout interfaces the object's components implement, enabled
    /// or not (kLayout* bits); rechecked only when its components change, so
    /// the layout pass skips the plain elements without a search.
    static constexpr uint8_t kLayoutController = 1, kLayoutGroup = 2, kLayoutElement = 4;
    uint8_t layoutKinds() const;

    /// Writes this element's Transform from its rect values (and its
    /// ancestors' first, so world queries see current values).
    void ForceUpdateRectTransforms() const;
    /// As ForceUpdateRectTransforms, then every descendant.
    void UpdateSubtree() const;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("pivot", pivot_);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta_);
    }

protected:
    /// Places the Transform as soon as the element is live, so later moves
    /// of the Transform count as moves of the element.
    void OnComponentAwake() override { ForceUpdateRectTransforms(); }

private:
    static constexpr size_t kMaxDepth = 32;
    /// The anchor reference point in the parent's local space, from the
    /// parent's rect (null: no parent rect).
    Vector2 AnchorReference(const Rect* parent) const;
    /// rect() from the parent's rect (null: no parent rect).
    Rect RectIn(const Rect* parent) const;
    /// Adopts a move made on the Transform since the last write.
    void SyncFromTransform() const;
    /// Writes the Transform's local x, y.
    void Apply() const;
    void ApplyIn(const Rect* parent) const;
    void ApplySubtree() const;
    void ApplySubtreeIn(const Rect* parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // What this component last wrote to the Transform's local x, y.
    mutable Vector2 written_;
    mutable bool wrote_ = false;
    // The parent's and the children's (by child index) RectTransforms: every
    // layout pass asks for them along each element's whole ancestry.
    mutable CachedComponent<RectTransform> parentRect_;
    mutable std::vector<CachedComponent<RectTransform>> childRects_;
    mutable uint64_t layoutSeen_ = static_cast<uint64_t>(-1);
    mutable uint8_t layoutKinds_ = 0;
};

}  // namespace engine
