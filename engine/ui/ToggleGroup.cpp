/*
 * Holds the registered toggles as plain pointers in registration order, which decides the toggle
 * that stays on when several are. NotifyToggleOn switches the others off through their setters,
 * and these may call back into the group; the exchange ends because a setter returns at once when
 * its value is unchanged.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        Debug::LogError("ToggleGroup: the toggle is not in this group");
        return;
    }
    // Iterates over a copy, since listeners run by the setters may register or unregister toggles.
    const auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool saved = allowSwitchOff_;
    // With this false, the last toggle turned off would switch itself back on, so it is raised for
    // the loop and restored afterwards.
    allowSwitchOff_ = true;
    const auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = saved;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    // More than one on: keep the first.
    const auto on = ActiveToggles();
    // With A and B both on, registered in that order, A stays on and B is turned off.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine
