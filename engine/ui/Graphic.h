#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It has a
// colour, an optional material and takes part in pointer raycasts when
// raycastTarget is set. Draw order is hierarchy order inside a canvas
// (later siblings on top). Selectables tint it through CrossFadeColor,
// which leaves `color` alone.
//
// A graphic of its own kind (neither image, raw image nor text) draws the
// mesh its OnPopulateMesh makes, in local units of its rectangle: positions,
// 8-bit colours, optional uvs and triangles. The canvas rebuilds the mesh
// when SetVerticesDirty was called, or the rectangle or colour changed, at
// most once per drawing; the tint and the canvas groups' alpha multiply the
// vertex colours.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class Mesh;

class Graphic : public UIBehaviour {
public:
    ~Graphic() override;

    const Color& color() const { return color_; }
    virtual void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    /// Insets (left, bottom, right, top) that shrink (positive) or grow the
    /// raycast area.
    const Vector4& raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Vector4& padding) { raycastPadding_ = padding; }

    /// The material set on this graphic, else the default UI material.
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    /// What material() falls back to.
    static std::shared_ptr<Material> defaultGraphicMaterial();

    /// The nearest enabled canvas above, or null.
    Canvas* canvas() const;
    /// Draw order among the graphics of its root canvas (0 first), or -1.
    int depth() const;

    /// Whether the point hits this graphic: inside its rectangle (with the
    /// padding) and not under a canvas group that lets raycasts through.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    /// The tint selectables apply; instant headless (the duration is kept
    /// for the drawing front end).
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    const Color& tint() const { return tint_; }
    /// color x tint x the canvas groups' alpha: what is drawn.
    Color renderColor() const;

    /// Sizes the rectangle to the content's own size (sprites, textures).
    virtual void SetNativeSize() {}
    /// Marks the graphic for redrawing; layout and visuals are refreshed at
    /// the canvas update.
    virtual void SetAllDirty() { SetVerticesDirty(); }
    virtual void SetVerticesDirty() { verticesDirty_ = true; }
    virtual void SetLayoutDirty() {}
    virtual void SetMaterialDirty() {}

    /// The mesh the canvas draws for this graphic, rebuilt first when it is
    /// out of date (see the header comment).
    const Mesh& canvasMesh();

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("color", color_);
        v("raycastTarget", raycastTarget_);
        v("raycastPadding", raycastPadding_);
        v("material", material_);
    }

protected:
    Graphic();
    /// Fills `mesh` (given cleared) in local units; the base fills its
    /// rectangle in `color`.
    virtual void OnPopulateMesh(Mesh& mesh);

    std::shared_ptr<Material> material_;

private:
    std::unique_ptr<Mesh> mesh_;
    bool verticesDirty_ = true;
    Rect meshRect_;
    Color meshColor_;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
    Color tint_ = Color::white();
};

}  // namespace engine
