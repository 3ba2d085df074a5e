#pragma once
// Image: draws a sprite (or a plain colour without one) in its rectangle,
// stretched (Simple), nine-sliced by the sprite's border (Sliced), tiled, or
// partly filled (Filled: fillAmount of the area by fillMethod, for cooldown
// and health bars). The sprite is named in scene files ("sprite":
// "Sheet/Name") and loaded from the UI sprite sheets.

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    /// Loads the sprite of this name on first use.
    std::shared_ptr<Sprite> sprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// "Sheet/Name" or "Name" from the UI sprite sheets; empty clears it.
    void SetSprite(std::string_view name);
    /// The sprite's name as set (loaded or not).
    const std::string& spriteName() const { return spriteName_; }
    /// Drawn instead of `sprite` while set (state swaps).
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    /// What is drawn: the override, else the sprite.
    std::shared_ptr<Sprite> activeSprite() const;

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    /// Where filling starts; the values depend on the method (0 = left /
    /// bottom for linear fills, bottom for radial ones).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    /// The sprite's nine-slice border (left, bottom, right, top), pixels.
    Vector4 border() const;
    bool hasBorder() const;
    /// Sprite pixels per UI unit: the sprite's pixels per unit over the
    /// canvas's reference pixels per unit, times the multiplier.
    float pixelsPerUnit() const;

    /// The area the sprite covers inside the rectangle, in local space: the
    /// whole rectangle, or the centred largest box with the sprite's aspect
    /// when preserveAspect (Simple and Filled).
    Rect drawingRect() const;

    /// Sizes the rectangle to the sprite's pixel size over pixelsPerUnit.
    void SetNativeSize() override;

    // ILayoutElement: the sprite's size (its border for sliced and tiled).
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", spriteName_);
        v("type", type_);
        v("preserveAspect", preserveAspect_);
        v("fillCenter", fillCenter_);
        v("fillMethod", fillMethod_);
        v("fillAmount", fillAmount_);
        v("fillClockwise", fillClockwise_);
        v("fillOrigin", fillOrigin_);
        v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
    }

private:
    std::string spriteName_;
    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string resolvedName_;  // the name sprite_ was loaded for
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
