/*
 * Resolves what a graphic is drawn with and whether a pointer hits it. Material, canvas, depth and
 * group settings are looked up again on each call, so the results follow the hierarchy as it is at
 * that moment. The cross-fades write only the tint, which renderColor() multiplies with the stored
 * colour and the groups' alpha. Raycast() goes from the graphic's own rectangle to the masks above
 * it and then to the canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiAssets.h"

namespace engine {

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
    UiAssets* assets = UiAssets::Instance();
    return assets ? assets->defaultMaterial() : nullptr;
}

std::shared_ptr<Material> Graphic::material() const {
    return material_ ? material_ : defaultGraphicMaterial();
}

Canvas* Graphic::canvas() const {
    return FindCanvasOf(gameObject());
}

// The index in the root canvas's list of graphics, found by a linear search. GraphicRaycaster
// numbers its hits from the same list, so both must keep using the same enumeration. A graphic
// without a canvas, or absent from the list, gives -1.
int Graphic::depth() const {
    Canvas* c = canvas();
    if (!c) return -1;
    const auto graphics = c->rootCanvas()->gameObject()->GetComponentsInChildren<Graphic>();
    for (size_t i = 0; i < graphics.size(); ++i)
        if (graphics[i] == this) return static_cast<int>(i);
    return -1;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive()) return false;
    const RectTransform* rt = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera,
                                                                  local))
        return false;
    Rect r = rt->rect();
    // Positive padding moves each edge inwards: a rectangle from x = 0 to 100 with padding x = 10
    // and z = 20 accepts 10 to 80.
    r = Rect::MinMaxRect(r.xMin() + raycastPadding_.x, r.yMin() + raycastPadding_.y,
                         r.xMax() - raycastPadding_.z, r.yMax() - raycastPadding_.w);
    if (!r.Contains(local)) return false;
    // What a mask above hides cannot be hit either, up to a canvas that sorts
    // on its own: it draws unclipped by the masks above it (a dropdown's list).
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // A mask on the graphic's own object does not limit its hits; only those on its ancestors
        // do.
        if (t != transform()) {
            const Mask* mask = go->GetComponent<Mask>();
            const RectMask2D* rectMask = go->GetComponent<RectMask2D>();
            if ((mask && mask->MaskEnabled()) || (rectMask && rectMask->IsActive())) {
                const RectTransform* clip = go->GetComponent<RectTransform>();
                Vector2 inClip;
                if (!clip ||
                    !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                        clip, screenPoint, eventCamera, inClip) ||
                    !clip->rect().Contains(inClip))
                    return false;
            }
        }
        const Canvas* own = go->GetComponent<Canvas>();
        // Tested after the masks of the same object, so a mask sitting beside the overriding
        // canvas still clips, while masks further up no longer count.
        if (own && own->enabled() && own->overrideSorting()) break;
    }
    return CanvasGroup::Resolve(gameObject()).blocksRaycasts;
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    // Without useAlpha the current tint alpha stays, so a fade made through CrossFadeAlpha
    // survives a colour change.
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    tint_.a = alpha;
}

Color Graphic::renderColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::Resolve(gameObject()).alpha;
    return c;
}

}  // namespace engine
