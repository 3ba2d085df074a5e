/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and submits pass the active
 * and interactable check in InternalToggle and then reach Set, which the public setters call
 * directly, without that check. The toggle registers with its group when enabled and leaves it
 * when disabled or destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect();
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before the group is told: when the group switches the others off, their AnyTogglesOn
    // check must already see this toggle on, or they would turn themselves back on.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->IsActive() && IsActive()) {
        // Turning on (or off the last one of a group that needs one) goes
        // through the group, which switches the others off.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

}  // namespace engine
