/*
 * Runs once per frame through Process, which takes the touches, then the mouse, then updates the
 * selected object. ProcessPointer refreshes that pointer's entry in pointers_, raycasts it and
 * hands the front hit to the press, release, hover and drag steps. Those steps share the entry: a
 * press records who was pressed, who can be clicked and who can be dragged, and later frames read
 * that record until the release clears it. Events reach handlers through ExecuteEvents, which also
 * finds the nearest ancestor able to take them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// ---- event data helpers ------------------------------------------------------

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

// Uses the raycast stored at the press, so the camera stays that of the pressed hit while the
// pointer moves on; enterEventCamera follows the current hit instead. Null when that raycast has
// no raycaster.
Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

// ---- registration ------------------------------------------------------------

EventSystem::~EventSystem() {
    // Unregisters here as well as in OnDisable, so the UI system is told even if the object is
    // destroyed without being disabled first.
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
}

void EventSystem::OnEnable() {
    if (UiSystem* ui = UiSystem::Instance()) ui->Register(this);
}

void EventSystem::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
    pointers_.clear();
}

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Find();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
    if (UiSystem* ui = UiSystem::Instance()) ui->SetCurrentEventSystem(system);
}

// ---- selection ---------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data(this);
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
    // OnDeselect and OnSelect handlers may call back into this method; refusing the nested call
    // keeps the two events paired with the right objects.
    if (selecting_) {
        Debug::LogError("EventSystem: SetSelectedGameObject called while a selection is sent");
        return;
    }
    // Selecting the selected object again, or null while nothing is selected, sends no events.
    if (go == selected_.get()) return;
    selecting_ = true;
    ExecuteEvents::Execute(selected_.get(), data, &IDeselectHandler::OnDeselect);
    // Changed between the two events: during OnDeselect the old object still counts as selected,
    // during OnSelect the new one does. Execute catches what handlers throw, so the flag is
    // cleared below.
    selected_ = go;
    ExecuteEvents::Execute(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* current, BaseEventData& data) {
    // Compares the nearest ancestor that handles selection, not the hit itself, so pressing a
    // label inside the selected field keeps the field selected. Pressing empty space gives null
    // and deselects. Nothing new is selected here; that is left to the handlers.
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr, data);
}

// ---- queries -----------------------------------------------------------------

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // A finger's entry is erased when it lifts, so its id then gives null; the mouse entry stays
    // between clicks.
    return it == pointers_.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerEventData(pointerId);
    return d && d->pointerEnter.get() != nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    if (IsPointerOverGameObject(-1)) return true;
    // Touch devices have no mouse pointer: game code asking about "the"
    // pointer means the primary touch there.
    InputSystem* input = InputSystem::Instance();
    // Once a mouse has been used its answer above is final, and touches are not consulted.
    if (!input || input->devices().mouseUsed()) return false;
    const auto& primary = input->devices().primaryTouch();
    return primary.inUse && IsPointerOverGameObject(primary.touchId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    UiSystem* ui = UiSystem::Find();
    if (!ui) return;
    const auto raycasters = ui->raycasters();
    for (BaseRaycaster* r : raycasters)
        if (r->IsActive()) r->Raycast(eventData, results);
    // The comparison returns true when a lies in front of b. Larger wins for camera depth,
    // priorities, sorting layer, sorting order and draw depth; smaller wins for distance and
    // index. With the earlier keys equal, sorting order 30000 beats 29999 whatever the draw depths
    // are.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         const BaseRaycaster* ma = a.module.get();
                         const BaseRaycaster* mb = b.module.get();
                         // Hits from one raycaster share these keys, so they go straight to the
                         // sorting layer.
                         if (ma != mb) {
                             const Camera* ca = ma->eventCamera();
                             const Camera* cb = mb->eventCamera();
                             // Camera depth counts only when both raycasters have a camera;
                             // otherwise the priorities below decide.
                             if (ca && cb && ca != cb && ca->depth() != cb->depth())
                                 return ca->depth() > cb->depth();
                             if (ma->sortOrderPriority() != mb->sortOrderPriority())
                                 return ma->sortOrderPriority() > mb->sortOrderPriority();
                             if (ma->renderOrderPriority() != mb->renderOrderPriority())
                                 return ma->renderOrderPriority() > mb->renderOrderPriority();
                         }
                         if (a.sortingLayer != b.sortingLayer)
                             return a.sortingLayer > b.sortingLayer;
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder > b.sortingOrder;
                         // Draw depth is compared only between hits under the same root canvas;
                         // across root canvases distance decides next.
                         if (a.depth != b.depth && ma->rootCanvas() == mb->rootCanvas())
                             return a.depth > b.depth;
                         if (a.distance != b.distance) return a.distance < b.distance;
                         return a.index < b.index;
                     });
}

// ---- processing --------------------------------------------------------------

PointerEventData& EventSystem::PointerData(int pointerId, bool& created) {
    // Indexing inserts an empty slot for a new id, which is how a first sighting is noticed. The
    // data is held by unique_ptr, so its address stays the same when other pointers are added.
    auto& slot = pointers_[pointerId];
    created = !slot;
    if (!slot) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::Process() {
    InputSystem* input = InputSystem::Instance();
    if (!input || !IsActive()) return;
    const InputDeviceState& d = input->devices();

    for (int slot = 0; slot < InputDeviceState::kTouchSlots; ++slot) {
        const auto& t = d.touchSlot(slot);
        if (!t.inUse) continue;
        ProcessPointer(t.touchId, t.position, t.beganThisFrame, t.endedThisFrame, true, {});
        if (!IsActive()) return;  // a handler turned the event system off
    }
    if (d.mouseUsed()) {
        ProcessPointer(-1, d.mousePosition(), d.mouseButtonDownThisFrame(0),
                       d.mouseButtonUpThisFrame(0), false, d.mouseScroll());
        if (!IsActive()) return;
    }

    // Comes after the pointers, so an object selected by this frame's press gets its first update
    // in the same frame.
    if (GameObject* selected = selected_.get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                                 bool isTouch, Vector2 scroll) {
    bool created = false;
    PointerEventData& data = PointerData(pointerId, created);
    data.Reset();
    // Must run before position is overwritten. Moving from (100, 50) to (104, 47) gives (4, -3); a
    // new pointer or a fresh press gives zero, as there is no earlier movement to measure.
    data.delta = created || pressed ? Vector2::zero() : position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    data.button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();

    if (pressed) {
        // A finger does not hover before it lands, so its enter events are sent ahead of the down
        // event. For the mouse they follow at the end of this method.
        if (isTouch) HandleEnterExit(data, current);
        ProcessPress(data, current);
    }
    if (data.IsScrolling() && current)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, data, &IScrollHandler::OnScroll);
    if (released) {
        ProcessRelease(data, current);
        if (isTouch) {
            HandleEnterExit(data, nullptr);
            pointers_.erase(pointerId);  // the finger is gone
            // The reference data points into the erased entry, so nothing below may run for a
            // lifted finger.
            return;
        }
    }
    // After a mouse release this still updates hovering, while ProcessDrag finds no pointerDrag
    // and returns.
    HandleEnterExit(data, current);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Done before the down event, so a selection made by an OnPointerDown handler is not cleared
    // again by this press.
    DeselectIfSelectionChanged(current, data);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, data, &IPointerDownHandler::OnPointerDown);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // An object that handles clicks but not presses still becomes the pressed object, so it takes
    // part in click counting.
    if (!pressed) pressed = click;

    const float now = Time::unscaledTime();
    // With the default 0.3 seconds, presses on one object at 1.0 and 1.2 are 0.2 apart and give a
    // count of 2; a next press at 1.6 is 0.4 later and starts again at 1.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < doubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = current;
    data.pointerClick = click;
    data.lastPress = pressed;
    // The drag target is found by IDragHandler alone and may be an ancestor of the pressed object.
    // It is fixed here for the whole drag, wherever the pointer goes.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute(drag, data,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100, which reaches 100 and counts as far. The distance is taken from the press
        // position, so slow movement adds up over frames.
        const bool far =
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (data.IsPointerMoving() && (!data.useDragThreshold || far)) {
            ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (data.dragging && data.IsPointerMoving()) {
        // A drag that is not the pressed object's own ends the press.
        if (data.pointerPress.get() != data.pointerDrag.get()) {
            // For a button inside a draggable area, the button gets its up event now and no click
            // at release, while the area goes on receiving the drag. Clearing pointerPress
            // prevents a second up event.
            ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
    }
}

// The order is up, then click or drop, then end drag. The drop handler therefore runs before the
// dragged object hears that its drag is over.
void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current) {
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Press and release must lead to the same click handler, not the same hit: pressing a button's
    // label and releasing on its icon still clicks the button.
    if (data.eligibleForClick && data.pointerClick.get() &&
        data.pointerClick.get() == clickHandler) {
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.dragging && data.pointerDrag.get() && current) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.dragging && data.pointerDrag.get())
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    // With no new object, or no old one left to walk up from, the exits go to the remembered
    // hovered objects instead of along the hierarchy.
    if (!newEnter || !data.pointerEnter.get()) {
        for (auto& h : data.hovered)
            ExecuteEvents::Execute(h.get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;

    // Exit up to the common ancestor, then enter down from it.
    const Transform* common = nullptr;
    if (GameObject* old = data.pointerEnter.get()) {
        // For old Panel/A/Label and new Panel/B, the common ancestor is Panel: Label and A get
        // exits, B gets an enter, and Panel gets neither. With no shared ancestor, common stays
        // null and both walks run to their roots.
        for (const Transform* a = old->transform(); a && !common; a = a->parent())
            for (const Transform* b = newEnter->transform(); b; b = b->parent())
                if (a == b) {
                    common = a;
                    break;
                }
        for (Transform* t = old->transform(); t && t != common; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered,
                          [&](const Ref<GameObject>& h) { return h.get() == t->gameObject(); });
        }
    }
    data.pointerEnter = newEnter;
    // Walks upwards from the new object and stops short of common, whose chain is already in
    // hovered. Moving onto an ancestor of the old object thus sends no enters.
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(t->gameObject());
    }
}

}  // namespace engine
