#pragma once
// Shows text tooltips beside UI elements: ShowTooltip copies a template of
// TooltipsSettings under the parent container a scene's TooltipHandler
// supplies, and places it by a side or a pivot. A self-instancing singleton
// made by the start-up bootstrap. Nothing hides a tooltip: whoever keeps the
// returned one destroys it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "library/singletons/MonoSingleton.h"
#include "library/tooltips/Orientation.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Module::General {

class Tooltip;

class Tooltips : public MonoSingleton<Tooltips> {
public:
    /// `orientation` outside Below, Left and Right counts as Above.
    static Tooltip* ShowTooltip(const std::string& text, engine::RectTransform* target,
                                Orientation orientation, const std::string& templateId);
    /// Null (and an error) without a target or a template.
    static Tooltip* ShowTooltip(const std::string& text, engine::RectTransform* target,
                                engine::Vector2 pivot, const std::string& templateId);

    /// Where new tooltips are made; nothing before the bootstrap made the instance.
    static void SetParent(engine::RectTransform* parent);
    /// Keeps nothing: positions are computed in the parent's space.
    static void SetUICamera(engine::Camera* camera);

    static engine::Vector2 OrientationToPivot(Orientation orientation);
    /// x = 0 Right, x = 1 Left, y = 0 Above, y = 1 Below; false and Above for
    /// an invalid pivot.
    static bool TryPivotToOrientation(engine::Vector2 pivot, Orientation& orientation);
    /// On an edge of the unit square but not on a corner.
    static bool IsPivotValid(float x, float y);
    static bool IsPivotValid(engine::Vector2 pivot) { return IsPivotValid(pivot.x, pivot.y); }

    engine::RectTransform* tooltipParentContainer() const { return tooltipParentContainer_.get(); }

private:
    engine::Ref<engine::RectTransform> tooltipParentContainer_;
};

}  // namespace Module::General
