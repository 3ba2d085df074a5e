/*
 * Collects the graphics of one canvas that lie under the pointer and appends them to a result list
 * shared with other callers. Candidates come from the whole root canvas so that depths are
 * comparable, then are filtered by owning canvas, visibility, the graphic's own hit test, facing
 * and distance. Survivors are sorted by depth before they become results. Without an event camera
 * the distance stays 0 and the facing test uses the world's forward direction.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    // INT_MIN ranks camera and world canvases, and a raycaster without a canvas, below any overlay
    // canvas with a larger order.
    if (!c || c->renderMode() != RenderMode::ScreenSpaceOverlay) return INT_MIN;
    return c->sortingCanvas()->sortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (!c || c->renderMode() != RenderMode::ScreenSpaceOverlay) return INT_MIN;
    return c->rootCanvas()->renderOrder();
}

const Canvas* GraphicRaycaster::rootCanvas() const {
    const Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    const Camera* camera = eventCamera();
    const Vector3 viewDir = camera ? camera->transform()->forward() : Vector3::forward();

    struct Hit {
        Graphic* graphic;
        int depth;
        float distance;
    };
    std::vector<Hit> hits;
    // Depth is the draw order over the whole root canvas, so hits of nested
    // canvases compare with their parents'.
    const auto graphics = c->rootCanvas()->gameObject()->GetComponentsInChildren<Graphic>();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        // The list also holds graphics of nested and sibling canvases. They are skipped here but
        // still use up an index, which keeps the depths of different raycasters under one root
        // consistent.
        if (!g->raycastTarget() || !g->IsActive() || g->canvas() != c) continue;
        if (HiddenByCanvas(g->gameObject())) continue;
        if (!g->Raycast(eventData.position, camera)) continue;
        const Transform* t = g->transform();
        // A dot product of exactly 0 means the graphic is seen edge-on; it is dropped along with
        // those facing away.
        if (ignoreReversedGraphics && Vector3::Dot(t->forward(), viewDir) <= 0.0f) continue;
        float distance = 0.0f;
        if (camera) {
            const Transform* ct = camera->transform();
            // Distance along the ray from the near plane, where it starts: a
            // graphic lying on the near plane (a canvas at the camera's
            // near-clip distance) is hit at 0; only one behind is not.
            const Ray ray =
                camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
            const Vector3 normal = t->forward();
            const float along = Vector3::Dot(normal, ray.direction());
            // A ray parallel to the graphic's plane never meets it, and the division below would
            // blow up.
            if (Mathf::Approximately(along, 0.0f)) continue;
            // Ray and plane intersection: with normal (0, 0, 1), ray origin at z = 1, plane at z =
            // 10 and a direction whose z is 0.5, the distance is 9 / 0.5 = 18.
            distance = Vector3::Dot(normal, t->position() - ray.origin()) / along;
            if (distance < 0.0f) continue;
            // The ray test works on the infinite plane; this one also requires the graphic's
            // position not to lie behind the camera itself.
            if (Vector3::Dot(t->position() - ct->position(), ct->forward()) < 0.0f) continue;
        }
        hits.push_back({g, static_cast<int>(i), distance});
    }
    // Hits were gathered with rising depth, so this puts the last drawn first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    const int sortingOrder = c->sortingCanvas()->sortingOrder();
    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = this;
        r.distance = h.distance;
        // Numbering continues from what the list already holds: with 3 earlier results, the first
        // hit here gets index 3.
        r.index = static_cast<float>(results.size());
        r.depth = h.depth;
        r.sortingOrder = sortingOrder;
        r.screenPosition = eventData.position;
        Vector3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(
                h.graphic->rectTransform(), eventData.position, camera, world))
            r.worldPosition = world;
        // A graphic that passes the facing test looks along the view direction, so its normal
        // towards the viewer is the negated forward vector.
        r.worldNormal = -h.graphic->transform()->forward();
        results.push_back(std::move(r));
    }
}

}  // namespace engine
