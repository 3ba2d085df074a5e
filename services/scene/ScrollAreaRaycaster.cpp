/*
 * Splits a tap between two handlers: the press stores a time and a position, and the release
 * compares itself with them and forwards the tap if it passes. The canvas group blocks raycasts
 * only within that one call.
 */
#include "services/scene/ScrollAreaRaycaster.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/ExecuteEvents.h"

namespace Brawnex {

void ScrollAreaRaycaster::OnPointerDown(engine::PointerEventData& eventData) {
    time = engine::Time::time();
    pointerDownMousePosition = eventData.position;
}

void ScrollAreaRaycaster::OnPointerUp(engine::PointerEventData& eventData) {
    // Both limits are strict. With the defaults, a release after 0.15 s and 12 pixels away is a
    // tap, while one 25 pixels away is not, however quick.
    const bool quick = engine::Time::time() - time < delay;
    const bool still =
        (eventData.position - pointerDownMousePosition).magnitude() < maxDeltaThreshold;
    if (!quick || !still) return;

    engine::CanvasGroup* group = canvasGroup.get();
    // Has to precede the raycast, which would otherwise pass over the group's graphics.
    if (group) group->SetBlocksRaycasts(true);
    std::vector<engine::RaycastResult> results;
    if (engine::GraphicRaycaster* raycaster = graphicRaycaster.get())
        raycaster->Raycast(eventData, results);
    for (const engine::RaycastResult& hit : results) {
        engine::GameObject* target = hit.gameObject.get();
        engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(
            target, eventData, &engine::IPointerDownHandler::OnPointerDown);
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            target, eventData, &engine::IPointerClickHandler::OnPointerClick);
    }
    if (group) group->SetBlocksRaycasts(false);
}

}  // namespace Brawnex
