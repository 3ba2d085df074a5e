#pragma once
// A source of pointer hits for the event system: GraphicRaycaster for canvas
// graphics; others (3D objects) can follow. The event system asks every
// enabled raycaster and orders all hits together.

#include <climits>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;

class BaseRaycaster : public UIBehaviour {
public:
    ~BaseRaycaster() override;

    /// Appends this raycaster's hits under eventData.position, topmost first.
    virtual void Raycast(const PointerEventData& eventData,
                         std::vector<RaycastResult>& results) = 0;
    /// The camera the hits are projected with; null for screen overlays.
    virtual Camera* eventCamera() const = 0;
    /// Higher is tested as on top before any other ordering.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    /// The root canvas the hits belong to (depth compares only within one).
    virtual const Canvas* rootCanvas() const { return nullptr; }

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
