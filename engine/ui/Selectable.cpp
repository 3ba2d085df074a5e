/*
 * Reduces pointer, selection and interactable flags to one state and fades the target graphic to
 * that state's colour. The event handlers set or clear a flag and then call UpdateSelectionState,
 * which works the state out afresh, so the handlers need not know of each other. The selection
 * belongs to the EventSystem: Select only asks for it, and hasSelection_ is set when OnSelect
 * arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A graphic that is already set wins; otherwise the one on this object is taken. If there is
    // none, the tint is simply skipped.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateSelectionState();
}

void Selectable::OnDisable() {
    // Cleared before the re-tint, so that a press or hover held at this moment does not show again
    // after the next enable.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    UpdateSelectionState();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // interactable_ is already false here, so a re-tint set off by losing the selection comes out
    // as Disabled.
    if (!value) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateSelectionState();
}

bool Selectable::IsInteractable() const {
    // Worked out at each call and not cached, so a change in a canvas group counts from the next
    // query.
    return interactable_ && CanvasGroup::Resolve(gameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateSelectionState();
}

Image* Selectable::image() const {
    // Null both when no graphic is set and when it is another kind of Graphic.
    return dynamic_cast<Image*>(targetGraphic_.get());
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateSelectionState();
}

// The order of the tests is the priority. A control that is hovered, selected and held shows
// Pressed; after release it shows Selected, not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateSelectionState() {
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    Color c;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, colors_.fadeDuration, true, true);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while a selection change is in progress is dropped, not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable. Disabled outranks it in currentSelectionState, but if
    // the control becomes interactable while still held, the next update shows Pressed.
    pointerDown_ = true;
    UpdateSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press of the left one.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    UpdateSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    UpdateSelectionState();
}

}  // namespace engine
