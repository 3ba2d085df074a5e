/*
 * Keeps an owned list of actions and passes enabling, disabling and mask changes on to each of
 * them. Name lookups go through FindAction, both for the duplicate check and for matching a
 * binding to its action. AddBindingRecord depends on call order: actions must exist before the
 * bindings that name them, and a composite's parts must directly follow it, because two members
 * carry the current composite from one call to the next.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"
#include "engine/log/Debug.h"

namespace engine {

InputActionMap::InputActionMap(std::string name) : name_(std::move(name)) {}

InputActionMap::~InputActionMap() {
    // Actions go first so that none of them reaches back into a half-gone map.
    actions_.clear();
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string binding,
                                       std::string interactions, std::string processors,
                                       std::string expectedControlType) {
    // FindAction also compares ids, so a name equal to another action's id is refused too. The
    // remaining arguments are then dropped and the existing action stays as it was.
    if (InputAction* existing = FindAction(name)) {
        Debug::LogError("Input: map \"" + name_ + "\" already has an action \"" + name + "\"");
        return *existing;
    }
    auto action =
        std::make_unique<InputAction>(std::move(name), type, std::string{}, std::move(interactions),
                                      std::move(processors), std::move(expectedControlType));
    action->map_ = this;
    if (!binding.empty()) action->AddBinding(std::move(binding));
    // The list holds pointers, so references returned earlier and compositeTarget_ stay valid when
    // it grows.
    actions_.push_back(std::move(action));
    return *actions_.back();
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> out;
    out.reserve(actions_.size());
    for (const auto& a : actions_) out.push_back(a.get());
    return out;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    if (nameOrId.empty()) return nullptr;
    // The first match in insertion order wins. Names ignore case, ids must match exactly.
    for (const auto& a : actions_)
        if (detail::InputNameEquals(a->name(), nameOrId) ||
            (!a->id().empty() && a->id() == nameOrId))
            return a.get();
    return nullptr;
}

std::vector<InputBinding> InputActionMap::bindings() const {
    std::vector<InputBinding> out;
    for (const auto& a : actions_)
        out.insert(out.end(), a->bindings().begin(), a->bindings().end());
    out.insert(out.end(), unassigned_.begin(), unassigned_.end());
    return out;
}

void InputActionMap::AddBindingRecord(InputBinding binding) {
    if (binding.isPartOfComposite) {
        // Parts return before the state below is touched, so any number may follow one composite.
        // A plain binding ends the run: after composite, up, plain, a further "down" is reported
        // and skipped.
        if (!afterComposite_) {
            Debug::LogError("Input: composite part \"" + binding.name + "\" of action \"" + name_ +
                            "/" + binding.action + "\" follows no composite; skipped");
            return;
        }
        // Parts go with their composite, even when it named no action (then
        // the composite was reported already and the parts are only kept).
        if (compositeTarget_)
            compositeTarget_->AddBindingRecord(std::move(binding));
        else
            unassigned_.push_back(std::move(binding));
        return;
    }
    InputAction* target = FindAction(binding.action);
    // Set before the null check, so that parts of a composite with an unknown action still find
    // their way to unassigned_.
    afterComposite_ = binding.isComposite;
    compositeTarget_ = target;
    if (!target) {
        // An empty action name is kept without an error; only a name that matches nothing is
        // reported.
        if (!binding.action.empty())
            Debug::LogError("Input: binding \"" + binding.path + "\" in map \"" + name_ +
                            "\" names an unknown action \"" + binding.action + "\"");
        unassigned_.push_back(std::move(binding));
        return;
    }
    target->AddBindingRecord(std::move(binding));
}

void InputActionMap::Enable() {
    // Walks a copy of the pointer list, so an action added meanwhile does not disturb the loop.
    for (auto* a : actions()) a->Enable();
}

void InputActionMap::Disable() {
    for (auto* a : actions()) a->Disable();
}

bool InputActionMap::enabled() const {
    for (const auto& a : actions_)
        if (a->enabled()) return true;
    return false;
}

void InputActionMap::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask_ = std::move(mask);
    MarkActionsDirty();
}

void InputActionMap::MarkActionsDirty() {
    for (const auto& a : actions_) a->MarkDirty();
}

}  // namespace engine
