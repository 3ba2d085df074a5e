#pragma once
// Runs the layout of a UI subtree: layout inputs bottom-up (children before
// parents), then the controllers top-down (self-fitting first, then groups
// placing their children), horizontal before vertical since heights can
// depend on widths (wrapped text). The canvas update lays out every canvas
// each frame; ForceRebuildLayoutImmediate does one subtree at once.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Lays out every layout root under `root` (a canvas).
    static void RebuildHierarchy(RectTransform* root);
    /// No immediate work: the next canvas update lays everything out.
    static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
