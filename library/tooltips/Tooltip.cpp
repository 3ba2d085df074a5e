/*
 * Sizes a tooltip and places it beside its target. Awake finds the components and measures the
 * arrow, then Initialize copies the default settings and applies the size. Changes of text, pivot,
 * target or offset end in RecalculatePosition, which does nothing until there is both a valid
 * pivot and a target. The size setters go through ReCalculateSize, which does not move the
 * tooltip.
 */
#include "library/tooltips/Tooltip.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransformUtility.h"
#include "library/extensions/Extensions.h"
#include "library/tooltips/Tooltips.h"

namespace Module::General {

// Unrotated, the arrow serves a tooltip above its target, so it has to point down. Right turns it
// by -90 degrees, clockwise, and a downward arrow then points left.
Tooltip::Tooltip() {
    tipRotationAngle_ = {{Orientation::Above, 0.0f},
                         {Orientation::Below, -180.0f},
                         {Orientation::Left, -270.0f},
                         {Orientation::Right, -90.0f}};
}

void Tooltip::SetAutoSize(AutoSizeSettings value) {
    settings_.autosize = value;
    ReCalculateSize();
}

void Tooltip::SetTextSize(float value) {
    settings_.textSize = value;
    ReCalculateSize();
}

void Tooltip::SetSize(engine::Vector2 value) {
    settings_.size = value;
    ReCalculateSize();
}

void Tooltip::SetOffsetTarget(float value) {
    settings_.targetOffset = value;
    RecalculatePosition();
}

void Tooltip::SetOffsetScreen(float value) {
    settings_.screenOffset = value;
    RecalculatePosition();
}

void Tooltip::SetUseTip(bool value) {
    if (!tip) {
        engine::Debug::LogWarning("Tooltip doesn't have tip. \"UseTip\" set to false.");
        useTip = false;
        tipLength_ = 0.0f;
        return;
    }
    useTip = value;
    // Only the part of the arrow below its pivot widens the gap: height 20 with pivot y 0.5 gives
    // 10.
    tipLength_ = tip->rect().height * tip->pivot().y;
}

void Tooltip::Awake() {
    rectTransform_ = engine::RectTransform::Of(gameObject());
    sizeFitter_ = GetComponent<engine::ContentSizeFitter>();
    layoutGroup_ = GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    // Passing the field to its own setter measures the arrow, or turns it off when there is none.
    SetUseTip(useTip);
    if (textObject) textSizeFitter_ = textObject->GetComponent<engine::ContentSizeFitter>();
    Initialize();
}

void Tooltip::Initialize() {
    // Values given earlier through the setters are lost here.
    settings_ = defaultSettings;
    engine::Transform* parent = transform()->parent();
    parent_ = parent ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
    ReCalculateSize();
}

void Tooltip::SetText(const std::string& text) {
    if (textObject) textObject->SetText(text);
    RecalculatePosition();
}

void Tooltip::SetTarget(engine::RectTransform* value) {
    target_ = value;
    RecalculatePosition();
}

// None fixes both rectangle and font, RectSize lets the rectangle follow the text, TextSize fits
// the font into a fixed rectangle, and Custom leaves everything as the template has it.
void Tooltip::ReCalculateSize() {
    if (settings_.autosize == AutoSizeSettings::Custom) return;
    const bool fixedRect = settings_.autosize != AutoSizeSettings::RectSize;
    const bool bestFit = settings_.autosize == AutoSizeSettings::TextSize;
    if (layoutGroup_) {
        layoutGroup_->childControlWidth = fixedRect;
        layoutGroup_->childControlHeight = fixedRect;
    }
    if (fixedRect && rectTransform_) rectTransform_->SetSizeDelta(settings_.size);
    if (textObject) {
        // Best fit chooses the font size itself, so textSize counts only without it.
        if (!bestFit) textObject->SetFontSize(std::trunc(settings_.textSize));
        textObject->SetResizeTextForBestFit(bestFit);
    }
    if (sizeFitter_) sizeFitter_->SetEnabled(!fixedRect);
    if (textSizeFitter_) textSizeFitter_->SetEnabled(!bestFit);
}

void Tooltip::SetPivot(float x, float y) {
    if (!Tooltips::IsPivotValid(x, y)) {
        engine::Debug::LogError(
            SafeStringFormat("Wrong pivot ${0}!", engine::Vector2(x, y).ToString()));
        return;
    }
    pivot_ = {x, y};
    // The anchored position refers to the pivot, so the rectangle gets its pivot before it is
    // placed.
    if (rectTransform_) rectTransform_->SetPivot(pivot_);
    RecalculatePosition();
}

void Tooltip::RecalculatePosition() {
    if (!Tooltips::IsPivotValid(pivot_) || !target_) return;
    const float d = settings_.targetOffset + tipLength_;
    // Pushes the tooltip away from the edge its pivot lies on. Pivot (0, 0.5) with a gap of 10 and
    // an arrow of 10 gives the offset (20, 0); x = 1 would give -20.
    const auto away = [d](float p) { return p == 0.0f ? d : p == 1.0f ? -d : 0.0f; };
    const engine::Vector2 offset(away(pivot_.x), away(pivot_.y));

    if (useTip && tip) {
        Orientation side = Orientation::Above;
        Tooltips::TryPivotToOrientation(pivot_, side);
        orientation_ = side;
        tip->transform()->SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, tipRotationAngle_[side]));
        // Equal anchors at the pivot hold the arrow on the edge facing the target, whatever the
        // tooltip's size.
        tip->SetAnchorMin(pivot_);
        tip->SetAnchorMax(pivot_);
        tip->SetAnchoredPosition({0.0f, 0.0f});
    }

    if (!rectTransform_) return;
    const engine::Bounds bounds =
        engine::RectTransformUtility::CalculateRelativeRectTransformBounds(
            parent_ ? parent_->transform() : nullptr, target_->transform());
    rectTransform_->SetAnchoredPosition(engine::Vector2(bounds.center.x, bounds.center.y) + offset);
}

}  // namespace Module::General
