#pragma once
// EventSystem: turns pointer input into UI events. Each frame (before game
// Update) the current event system reads the input system's touches (one
// pointer per finger, pointerId = finger id) and, once a mouse has been
// used, the mouse (pointerId -1, left button); raycasts each pointer; and
// sends enter/exit, down, up, click, drag (begin, every move, end), drop and
// scroll events to the handlers under it. It also keeps the selected object
// (select/deselect events, per-frame update for text fields).

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class InputDeviceState;

class EventSystem : public UIBehaviour {
public:
    ~EventSystem() override;

    /// The first enabled event system, or the one made current.
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    /// Movement (pixels) before a press becomes a drag.
    int pixelDragThreshold = 10;
    /// Two clicks closer than this (seconds) count as a double click.
    float doubleClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Deselects the old object and selects the new one (null: none). A call
    /// made while a selection is being sent is refused with an error.
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    /// Whether the mouse pointer is over a UI object that took its raycast;
    /// on a device without a mouse, the primary touch.
    bool IsPointerOverGameObject() const;
    /// Whether that pointer (finger id, or -1 for the mouse) is over one.
    bool IsPointerOverGameObject(int pointerId) const;
    /// The pointer's data after this frame's processing, or null.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    /// Every enabled raycaster's hits, topmost first: camera depth, overlay
    /// sorting order, canvas sorting order, draw depth, distance.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    /// One frame of pointer and selection events; the UI system calls it.
    void Process();

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("pixelDragThreshold", pixelDragThreshold);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& PointerData(int pointerId, bool& created);
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released, bool isTouch,
                        Vector2 scroll);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessRelease(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
