#pragma once
// ToggleGroup: at most one of its toggles is on (exactly one unless
// allowSwitchOff). Toggles join it by pointing their `group` at it.

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle off (notifying when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    /// Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("allowSwitchOff", allowSwitchOff_);
    }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
