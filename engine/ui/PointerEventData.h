#pragma once
// The data handed to UI event handlers. BaseEventData is what selection and
// submit handlers get; PointerEventData carries one pointer (a finger or
// the mouse) through its press, drag and release: positions in screen
// pixels, this frame's movement in `delta`, the objects it pressed, drags
// and hovers, and the current raycast hit. The event system keeps one per
// pointer and updates it every frame.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    /// The object selected when the event was sent.
    GameObject* selectedObject() const;
    /// A handler marks the event used so later handlers can skip it.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    /// Touches: the finger id; the mouse: -1 (left button).
    int pointerId = -1;
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    /// Handlers of InitializePotentialDrag clear it to drag without a dead zone.
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects under the pointer that got an enter, innermost first.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    /// The camera of the raycaster that hit at press time (null for overlay).
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
};

}  // namespace engine
