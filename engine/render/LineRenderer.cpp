/*
 * Edits a line's points, widths and colours and computes the boxes around it. Widths and colours
 * live in a curve and a gradient over 0..1, so the start and end setters rebuild those from two
 * keys, dropping whatever lay between. Points are stored exactly as given, and useWorldSpace_
 * decides in the bounds methods which space they are read in.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Debug::LogError("LineRenderer.positionCount on '" + name() + "' cannot be negative");
        return;
    }
    // Copied before the resize, and zero when there is no last point to repeat.
    const Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition on '" + name() + "': index " +
                        std::to_string(index) + " is out of bounds (" +
                        std::to_string(positionCount()) + " positions)");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition on '" + name() + "': index " +
                        std::to_string(index) + " is out of bounds");
        return Vector3::zero();
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetStartWidth(float width) {
    widthMultiplier_ = 1.0f;
    widthCurve_ = AnimationCurve::Linear(0.0f, width, 1.0f, widthCurve_.Evaluate(1.0f));
}

void LineRenderer::SetEndWidth(float width) {
    widthMultiplier_ = 1.0f;
    widthCurve_ = AnimationCurve::Linear(0.0f, widthCurve_.Evaluate(0.0f), 1.0f, width);
}

void LineRenderer::SetStartColor(const Color& color) {
    // Read before SetKeys replaces the keys it is evaluated from. Alpha has its own key list, so
    // it is passed separately.
    const Color end = endColor();
    colorGradient_.SetKeys({{color, 0.0f}, {end, 1.0f}}, {{color.a, 0.0f}, {end.a, 1.0f}});
}

void LineRenderer::SetEndColor(const Color& color) {
    const Color start = startColor();
    colorGradient_.SetKeys({{start, 0.0f}, {color, 1.0f}}, {{start.a, 0.0f}, {color.a, 1.0f}});
}

Bounds LineRenderer::PointBounds() const {
    if (positions_.empty()) return {};
    // Starts as a zero-size box on the first point, so the origin is not drawn in: points at x = 5
    // and 7 span 5..7, not 0..7.
    Bounds b(positions_.front(), Vector3::zero());
    for (const auto& p : positions_) b.Encapsulate(p);
    b.Expand(std::max(startWidth(), endWidth()));
    return b;
}

Bounds LineRenderer::localBounds() const {
    if (!useWorldSpace_) return PointBounds();
    // World points: report them in the object's space.
    const Transform* t = transform();
    if (!t || positions_.empty()) return PointBounds();
    Bounds b(t->InverseTransformPoint(positions_.front()), Vector3::zero());
    for (const auto& p : positions_) b.Encapsulate(t->InverseTransformPoint(p));
    return b;
}

Bounds LineRenderer::bounds() const {
    return useWorldSpace_ ? PointBounds() : Renderer::bounds();
}

}  // namespace engine
