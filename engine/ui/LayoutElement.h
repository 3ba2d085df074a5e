/*
 * Stores layout sizes as plain settings and hands them to the layout code through ILayoutElement,
 * without measuring anything. LayoutUtility reads each value by itself, so a component can fix the
 * width and leave the height to others. ignoreLayout takes a separate path: LayoutGroup checks it
 * while collecting its children.
 */
#pragma once
// LayoutElement: overrides an element's layout sizes (negative = no
// override) at a higher priority than texts and images, or takes it out of
// its parent's layout (ignoreLayout).

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A value here wins even when it is smaller: preferredWidth 40 at priority 1 beats an Image's 80
// at priority 0. Zero counts as an override too.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }

    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; }

    // Nothing to compute: the getters return the stored values.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("ignoreLayout", ignoreLayout_);
        v("minWidth", minWidth_);
        v("minHeight", minHeight_);
        v("preferredWidth", preferredWidth_);
        v("preferredHeight", preferredHeight_);
        v("flexibleWidth", flexibleWidth_);
        v("flexibleHeight", flexibleHeight_);
        v("layoutPriority", layoutPriority_);
    }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // Above the 0 that Image and LayoutGroup return; at an equal priority the larger value would
    // win instead.
    int layoutPriority_ = 1;
};

}  // namespace engine
