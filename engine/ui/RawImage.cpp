/*
 * Sizes the element to the shown part of its texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = rectTransform();
    // Joined anchors make the size delta the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width * uvRect_.width, texture_->height * uvRect_.height});
}

}  // namespace engine
