#pragma once
// A named set of actions ("Player", "UI") that game code enables and disables
// together. Maps belong to an InputActionAsset or stand alone; the map owns
// its actions. A binding mask on the map restricts every action in it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

class InputActionMap {
public:
    explicit InputActionMap(std::string name = {});
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    /// The asset holding this map, or null.
    InputActionAsset* asset() const { return asset_; }

    /// A new action in this map. A second action with the same name is
    /// refused with an error (returns the existing one).
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Value,
                           std::string binding = {}, std::string interactions = {},
                           std::string processors = {}, std::string expectedControlType = {});
    std::vector<InputAction*> actions() const;
    /// By name (case-insensitive) or id; null when absent.
    InputAction* FindAction(std::string_view nameOrId) const;

    /// Every binding of the map: each action's in action order, then those
    /// that name no action.
    std::vector<InputBinding> bindings() const;
    /// Adds a binding read from an asset to the action it names (by name or
    /// id); a binding naming no action is kept for saving only.
    void AddBindingRecord(InputBinding binding);

    void Enable();
    void Disable();
    /// Whether any action of the map is enabled.
    bool enabled() const;

    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask);

    /// Every started, performed and canceled callback of the map's actions.
    Event<const InputAction::CallbackContext&> actionTriggered;

private:
    friend class InputActionAsset;
    friend class InputAction;
    void MarkActionsDirty();

    std::string name_;
    std::string id_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> unassigned_;
    std::optional<InputBinding> bindingMask_;
    // Where composite parts read from an asset go: the action of the last
    // composite, when the last binding was one.
    InputAction* compositeTarget_ = nullptr;
    bool afterComposite_ = false;
};

}  // namespace engine
