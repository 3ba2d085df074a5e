/*
 * Works out which sprite an image shows and the sizes that follow from it. A sprite is kept as an
 * object together with its name, and a changed name is resolved when sprite() is next called.
 * Size, border and aspect calculations go through activeSprite(), so an override affects them all,
 * and pixelsPerUnit() converts sprite pixels to canvas units.
 */
#include "engine/ui/Image.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAssets.h"

namespace engine {

std::shared_ptr<Sprite> Image::sprite() const {
    // Scene files and Instantiate set the name only; load it on first use.
    if (resolvedName_ != spriteName_) {
        // Recorded before loading, so a name that yields no sprite is not looked up again on each
        // call.
        resolvedName_ = spriteName_;
        UiAssets* assets = UiAssets::Instance();
        sprite_ = spriteName_.empty() || !assets ? nullptr : assets->LoadSprite(spriteName_);
    }
    return sprite_;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Setting both names alike stops sprite() from replacing the given object with one loaded by
    // name. A null sprite clears both.
    spriteName_ = resolvedName_ = sprite_ ? sprite_->name : std::string{};
}

void Image::SetSprite(std::string_view name) {
    spriteName_ = std::string(name);
    // Called for its side effect: the sprite is loaded now rather than on first use.
    sprite();
}

std::shared_ptr<Sprite> Image::activeSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Kept above zero because pixelsPerUnit() is used as a divisor.
    pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f;
}

Vector4 Image::border() const {
    UiAssets* assets = UiAssets::Instance();
    const auto s = activeSprite();
    return assets && s ? assets->BorderOf(s.get()) : Vector4{};
}

bool Image::hasBorder() const {
    return border().sqrMagnitude() > 0.0f;
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 pixels cover 32 units.
float Image::pixelsPerUnit() const {
    const auto s = activeSprite();
    const float spritePpu = s ? s->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

Rect Image::drawingRect() const {
    const Rect r = rectTransform()->rect();
    const auto s = activeSprite();
    // Only simple and filled images keep the aspect. Empty sprites or rectangles return early,
    // which also protects the divisions below.
    if (!preserveAspect_ || !s || (type_ != Type::Simple && type_ != Type::Filled) ||
        s->rect.width <= 0.0f || s->rect.height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    const float spriteAspect = s->rect.width / s->rect.height;
    const float rectAspect = r.width / r.height;
    Rect out = r;
    // The wider sprite keeps the full width and loses height: 200x100 in a 100x100 rectangle
    // becomes 100x50. The pivot divides the space left over, so 0.5 centres it.
    if (spriteAspect > rectAspect) {
        out.height = r.width / spriteAspect;
        out.y = r.y + (r.height - out.height) * rectTransform()->pivot().y;
    } else {
        out.width = r.height * spriteAspect;
        out.x = r.x + (r.width - out.width) * rectTransform()->pivot().x;
    }
    return out;
}

void Image::SetNativeSize() {
    const auto s = activeSprite();
    if (!s) return;
    RectTransform* rt = rectTransform();
    const float ppu = pixelsPerUnit();
    // Joined anchors make sizeDelta the actual size; with stretched anchors it would be added to
    // the parent's share.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect.width, s->rect.height) / ppu);
}

float Image::preferredWidth() const {
    const auto s = activeSprite();
    if (!s) return 0.0f;
    // Sliced and tiled images can stretch or repeat their middle, so they ask only for room for
    // the left and right borders.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const Vector4 b = border();
        return (b.x + b.z) / pixelsPerUnit();
    }
    return s->rect.width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const auto s = activeSprite();
    if (!s) return 0.0f;
    // As for the width, but with the two vertical borders, held in y and w.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const Vector4 b = border();
        return (b.y + b.w) / pixelsPerUnit();
    }
    return s->rect.height / pixelsPerUnit();
}

}  // namespace engine
