#pragma once
// A tooltip: a rectangle with a text and an optional arrow ("tip") pointing at
// its target, placed beside the target by a pivot on one of its own edges.
// It lives on an editor-made template that Tooltips::ShowTooltip copies; the
// copy sets itself up when it wakes. Misuse (a pivot off the edges) is logged
// and skipped.

#include <map>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/tooltips/AutoSizeSettings.h"
#include "library/tooltips/Orientation.h"

namespace Module::General {

class Tooltip : public engine::MonoBehaviour {
public:
    struct Settings {
        AutoSizeSettings autosize = AutoSizeSettings::None;
        /// Font size; truncated to whole points when applied.
        float textSize = 24.0f;
        /// The rectangle's width and height, in canvas units.
        engine::Vector2 size{300.0f, 80.0f};
        /// Stored with the settings; the pivot in force is set by SetPivot.
        engine::Vector2 pivot;
        /// Gap between the target and the tooltip (the arrow's length is added).
        float targetOffset = 10.0f;
        /// Stored and settable; the positioning does not read it.
        float screenOffset = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("autosize", autosize);
            v("textSize", textSize);
            v("size", size);
            v("pivot", pivot);
            v("targetOffset", targetOffset);
            v("screenOffset", screenOffset);
        }
    };

    Tooltip();

    AutoSizeSettings AutoSize() const { return settings_.autosize; }
    void SetAutoSize(AutoSizeSettings value);
    float TextSize() const { return settings_.textSize; }
    void SetTextSize(float value);
    engine::Vector2 Size() const { return settings_.size; }
    void SetSize(engine::Vector2 value);
    float OffsetTarget() const { return settings_.targetOffset; }
    void SetOffsetTarget(float value);
    float OffsetScreen() const { return settings_.screenOffset; }
    void SetOffsetScreen(float value);
    bool UseTip() const { return useTip; }
    /// Without an arrow this warns and turns the arrow off.
    void SetUseTip(bool value);

    /// The set-up when the object is made: finds its parts, applies UseTip,
    /// then Initialize.
    void Awake() override;
    /// Takes the default settings and the parent rectangle, then sizes itself.
    virtual void Initialize();
    virtual void SetText(const std::string& text);
    virtual void SetTarget(engine::RectTransform* value);
    /// Applies the autosize mode in force to the rectangle, the text and the fitters.
    virtual void ReCalculateSize();
    /// Places the tooltip beside the target on the side its pivot faces.
    virtual void RecalculatePosition();
    /// A pivot on an edge but not a corner of the unit square; others are
    /// refused with an error.
    void SetPivot(float x, float y);
    void SetPivot(engine::Vector2 value) { SetPivot(value.x, value.y); }

    engine::Vector2 pivot() const { return pivot_; }
    engine::RectTransform* target() const { return target_.get(); }
    float tipLength() const { return tipLength_; }
    /// The settings in force (a copy of defaultSettings after Initialize).
    const Settings& settings() const { return settings_; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("textObject", textObject);
        v("tmpObject", tmpObject);
        v("tip", tip);
        v("useTip", useTip);
        v("defaultSettings", defaultSettings);
    }

    // Editor data of the template.
    engine::Ref<engine::Text> textObject;
    /// A rich-text element; not read.
    engine::Ref<engine::Text> tmpObject;
    engine::Ref<engine::RectTransform> tip;
    bool useTip = true;
    Settings defaultSettings;

protected:
    Settings settings_;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::ContentSizeFitter> sizeFitter_;
    engine::Ref<engine::ContentSizeFitter> textSizeFitter_;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> layoutGroup_;
    engine::Ref<engine::RectTransform> target_;
    engine::Ref<engine::RectTransform> parent_;
    engine::Vector2 pivot_;
    Orientation orientation_ = Orientation::Above;
    float tipLength_ = 0.0f;
    /// The arrow's rotation about the view axis, in degrees, per side.
    std::map<Orientation, float> tipRotationAngle_;
};

}  // namespace Module::General
