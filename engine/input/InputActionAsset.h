#pragma once
// An action asset: the action maps and control schemes of one JSON file in
// data/input/ ("input/PlayerInputActions.json" is a sample), or a text the
// program carries. Game code loads it, enables the maps it needs and finds
// actions by "Map/Action" or id.
//
// File format: {"name", "maps": [{"name", "id", "actions": [{"name", "type"
// (Value/Button/PassThrough), "id", "expectedControlType", "processors",
// "interactions", "initialStateCheck"}], "bindings": [{"name", "id", "path",
// "interactions", "processors", "groups", "action", "isComposite",
// "isPartOfComposite"}]}], "controlSchemes": [{"name", "bindingGroup",
// "devices": [{"devicePath", "isOptional", "isOR"}]}]}. Composite parts
// follow their composite in "bindings".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    /// Parses an asset; null (with an error naming `source`) when the text is
    /// not an asset. Entries that do not fit (a binding to an unknown action)
    /// are reported and skipped.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json,
                                                      std::string_view source = "input asset");
    /// Loads "input/Name.json" from the data folder.
    static std::unique_ptr<InputActionAsset> Load(std::string_view dataRelativePath);
    /// The same format, two-space indented.
    std::string ToJson() const;

    const std::string& name() const { return name_; }

    InputActionMap& AddActionMap(std::string name);
    std::vector<InputActionMap*> actionMaps() const;
    /// By name (case-insensitive) or id.
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    /// "Map/Action", an action name (the first map that has it) or an id.
    /// Null when absent (with an error when `errorIfNotFound` is set).
    InputAction* FindAction(std::string_view path, bool errorIfNotFound = false) const;

    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }
    void AddControlScheme(InputControlScheme scheme);
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();
    bool enabled() const;

    /// Restricts every action to the bindings passing the mask (all of them
    /// when empty). Typically the binding group of a control scheme.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask);

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> controlSchemes_;
    std::optional<InputBinding> bindingMask_;
};

}  // namespace engine
