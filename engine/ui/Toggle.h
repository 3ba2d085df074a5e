#pragma once
// Toggle: an on/off control. Clicking flips isOn and calls onValueChanged;
// SetIsOnWithoutNotify changes it silently. The `graphic` (a checkmark) is
// shown while on. In a ToggleGroup, turning one on turns the others off.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ToggleEvent = UIEvent<bool>;
    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    /// Shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", isOn_);
        v("group", group_);
        v("graphic", graphic_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void PlayEffect();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
