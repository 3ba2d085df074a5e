#pragma once
// Canvas: the root (or a nested layer) of a UI tree. A root canvas in screen
// space covers the screen: its RectTransform is sized to the screen divided
// by the scale factor (set by a CanvasScaler) and placed in front of the
// world camera (screen-space camera) or at the screen itself, whose world
// units are pixels (overlay). World-space canvases are placed like any
// object. Sorting order decides which canvas draws, and takes pointers, on
// top; a nested canvas sorts on its own only with overrideSorting.
//
// The UI system updates every enabled canvas after LateUpdate (scalers,
// root rectangles, layout); ForceUpdateCanvases does it at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
public:
    ~Canvas() override;

    /// The render mode of the root canvas (nested canvases follow it).
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    /// Distance of a screen-space camera canvas in front of its camera.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    /// UI units to screen pixels; the root's value for nested canvases.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

    bool isRootCanvas() const;
    /// The outermost enabled canvas above (or this one).
    Canvas* rootCanvas() const;
    /// The canvas whose sorting order this one draws with: itself when root
    /// or overriding, else its parent canvas's.
    const Canvas* sortingCanvas() const;
    /// Position among the root canvases in drawing order (0 drawn first).
    int renderOrder() const;
    /// The screen area the canvas covers, in pixels.
    Rect pixelRect() const;
    /// The camera pointer events are projected with: null for overlay.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    /// Sizes and places a screen-space root canvas's rectangle.
    void UpdateRootRect();

    /// Updates every canvas now: scalers, root rectangles, layout.
    static void ForceUpdateCanvases();

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("renderMode", renderMode_);
        v("worldCamera", worldCamera_);
        v("planeDistance", planeDistance_);
        v("sortingOrder", sortingOrder_);
        v("overrideSorting", overrideSorting_);
        v("pixelPerfect", pixelPerfect_);
        v("referencePixelsPerUnit", referencePixelsPerUnit_);
    }

protected:
    void OnComponentAwake() override;
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

/// The nearest enabled canvas on or above `go`, or null.
Canvas* FindCanvasOf(const GameObject* go);

/// Whether a canvas switched off on `go` or above it hides it: a disabled
/// canvas draws nothing of its subtree and takes none of its pointer events.
bool HiddenByCanvas(const GameObject* go);

}  // namespace engine
