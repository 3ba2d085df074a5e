#pragma once
// The drag handle on the panel's lower edge: dragging it moves the lower
// anchor of the panel's rectangle with the pointer (within [0, 1 -
// minHeightPercent] of the screen height). The handle itself is see-through
// and takes the drags; a copy of its image, made when it is created beside
// the resized rectangle, is what shows and follows it.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Orvello::DevPanel {

class AnchorResizeHandle : public engine::MonoBehaviour, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("rectTransform", rectTransform);
        v("minHeightPercent", minHeightPercent);
    }

    /// The rectangle whose lower edge follows the drags.
    engine::Ref<engine::RectTransform> rectTransform;
    /// Least share of the screen height the rectangle keeps (0-1).
    float minHeightPercent = 0.05f;
    engine::Ref<engine::RectTransform> ownRectTransform;
    engine::Ref<engine::RectTransform> targetGraphicsRectTransform;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowHandle();
};

}  // namespace Orvello::DevPanel
