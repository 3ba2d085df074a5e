#pragma once
// An input action: a named game input ("Move", "Press") bound to controls.
// Game code enables it, then reads it every frame (ReadValue, IsPressed,
// WasPressedThisFrame) or subscribes to its started / performed / canceled
// callbacks. Actions usually come from an InputActionAsset; a standalone one
// can be built in code with AddBinding / AddCompositeBinding.
//
// The input system updates enabled actions at the start of each frame, once
// per queued device event, so a press and a release queued for the same frame
// are both seen (the release a frame later; see InputSystem).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputActionPhase.h"
#include "engine/input/InputActionType.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputInteraction.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/InputValue.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputActionMap;
class InputDeviceState;
class InputSystem;

class InputAction;

namespace detail {
void ReportInputValueType(const InputAction* who, const char* wanted, InputValueType have);

/// Reads `value` as T (float, Vector2, bool or int); a value of another type
/// (a float read from a vector) is reported naming the action and reads as
/// T{}. No value reads as T{}.
template <class T>
T ReadInputValueAs(const InputValue& value, bool hasValue, const InputAction* who) {
    if (!hasValue) return T{};
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
        float f = 0.0f;
        if (value.isFloat())
            f = value.vector.x;
        else if (value.type == InputValueType::Touch)
            f = value.press;
        else
            ReportInputValueType(who, std::is_same_v<T, float> ? "float" : "int", value.type);
        if constexpr (std::is_same_v<T, int>)
            return static_cast<int>(f < 0 ? f - 0.5f : f + 0.5f);
        else
            return f;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        if (value.type == InputValueType::Vector2 || value.type == InputValueType::Touch)
            return value.vector;
        ReportInputValueType(who, "Vector2", value.type);
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.Magnitude() >= InputThresholds::kDefaultPressPoint;
    } else {
        static_assert(std::is_same_v<T, float>, "ReadValue supports float, int, bool and Vector2");
        return T{};
    }
}
}  // namespace detail

class InputAction {
public:
    /// What a callback learns about the change that triggered it.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        /// The value after processors, at the time of the callback.
        InputValue value;
        bool hasValue = false;
        /// The path of the control that drove the change ("<Keyboard>/w").
        std::string control;
        /// "Press", "Tap", "Hold", or empty for the default behaviour.
        std::string interaction;
        /// Unscaled seconds: now, and when the action started.
        double time = 0.0;
        double startTime = 0.0;

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        double duration() const { return time - startTime; }

        template <class T>
        T ReadValue() const {
            return detail::ReadInputValueAs<T>(value, hasValue, action);
        }
        /// Actuated at or above the default press point.
        bool ReadValueAsButton() const { return ReadValue<bool>(); }
    };

    /// Adds the parts of a composite binding: `AddCompositeBinding("2DVector")
    /// .With("Up", "<Keyboard>/w").With("Down", "<Keyboard>/s")...`.
    class CompositeSyntax {
    public:
        CompositeSyntax& With(std::string part, std::string path, std::string groups = {},
                              std::string processors = {});

    private:
        friend class InputAction;
        explicit CompositeSyntax(InputAction& action) : action_(&action) {}
        InputAction* action_;
    };

    explicit InputAction(std::string name = {}, InputActionType type = InputActionType::Value,
                         std::string binding = {}, std::string interactions = {},
                         std::string processors = {}, std::string expectedControlType = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    // ---- description ---------------------------------------------------------
    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    void SetExpectedControlType(std::string type) { expectedControlType_ = std::move(type); }
    const std::string& processors() const { return processors_; }
    const std::string& interactions() const { return interactions_; }
    /// Value actions always check the controls' state when enabled; other
    /// types only when this is set.
    bool initialStateCheck() const { return initialStateCheck_; }
    void SetInitialStateCheck(bool value) { initialStateCheck_ = value; }
    /// The map holding this action, or null for a standalone action.
    InputActionMap* actionMap() const { return map_; }
    /// "Map/Action", or the name of a standalone action.
    std::string fullName() const;

    // ---- bindings --------------------------------------------------------------
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    InputBinding& AddBinding(std::string path, std::string interactions = {},
                             std::string processors = {}, std::string groups = {});
    /// `composite` is the kind with optional parameters: "2DVector",
    /// "2DVector(mode=2)", "1DAxis".
    CompositeSyntax AddCompositeBinding(std::string composite, std::string interactions = {},
                                        std::string processors = {});
    /// Adds a binding read from an asset (a composite part goes to the
    /// composite before it).
    void AddBindingRecord(InputBinding binding);

    // ---- enabling --------------------------------------------------------------
    /// Needs a running engine (the input system is one of its services).
    void Enable();
    /// Cancels an action in progress.
    void Disable();
    bool enabled() const { return enabled_; }

    // ---- reading ---------------------------------------------------------------
    InputActionPhase phase() const { return phase_; }
    bool inProgress() const {
        return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    }
    /// The current value (float, Vector2 or bool), zero while not actuated.
    template <class T>
    T ReadValue() const {
        return detail::ReadInputValueAs<T>(value_, hasValue_, this);
    }
    /// Actuated at or above the press point (with the release hysteresis).
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    /// Performed at least once this frame.
    bool triggered() const { return WasPerformedThisFrame(); }
    /// The path of the control currently driving the action; empty if none.
    const std::string& activeControl() const { return activeControl_; }

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputSystem;

    struct CompositePart {
        int bindingIndex = -1;
        int part = 0;  // up, down, left, right (2DVector) or negative, positive (1DAxis)
        std::vector<InputControlRef> controls;
        std::vector<InputProcessor> processors;
    };
    struct ResolvedBinding {
        int bindingIndex = -1;
        int composite = 0;  // 0: a plain control path; otherwise the composite kind
        int compositeMode = 0;
        std::vector<InputControlRef> controls;
        std::vector<CompositePart> parts;
        std::vector<InputProcessor> processors;
        std::vector<InputInteraction> interactions;
        InputValue current;
        InputValue last;
        bool hasLast = false;
        uint64_t changeStamp = 0;
        bool changedNow = false;
        std::string control;  // path of the control that produced `current`
        // The control `control` names: its path is made only when it changes.
        InputControlRef controlRef;
        bool hasControl = false;
        void SetControl(const InputControlRef& c) {
            if (hasControl && controlRef == c) return;
            control = InputControlPath::ToString(c);
            controlRef = c;
            hasControl = true;
        }
    };

    /// Called by the input system: re-reads the bindings and runs the phase
    /// machine when a bound control changed or a timed interaction is due.
    void Update(const InputDeviceState& devices, double now, int frame);
    void Resolve();
    void MarkDirty() { resolved_ = false; }
    void Snapshot(const InputDeviceState& devices, bool forceInitialCheck);
    InputValue ReadBinding(ResolvedBinding& rb, const InputDeviceState& devices) const;
    bool PassesMasks(const InputBinding& binding) const;
    void RunPhaseMachine(const InputValue& value, bool hasValue, bool changed, double now);
    /// False when the callback destroyed or disabled the action: stop then.
    bool Fire(InputActionPhase phase, double now);
    bool Cancel(double now);
    void SetValue(const InputValue& value, bool hasValue);
    void ResetState();

    std::string name_;
    std::string id_;
    InputActionType type_ = InputActionType::Value;
    std::string expectedControlType_;
    std::string processors_;
    std::string interactions_;
    bool initialStateCheck_ = false;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;

    // Resolved form of the bindings and masks.
    bool resolved_ = false;
    std::vector<ResolvedBinding> resolvedBindings_;
    std::vector<InputProcessor> actionProcessors_;
    std::vector<InputInteraction> actionInteractions_;

    // Run-time state.
    bool enabled_ = false;
    InputSystem* system_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    InputValue value_;
    bool hasValue_ = false;
    int driver_ = -1;
    uint64_t changeCounter_ = 0;
    InputInteraction activeInteraction_;  // the one running the current cycle
    bool hasInteraction_ = false;
    bool waitForRelease_ = false;
    double startTime_ = 0.0;
    bool pressed_ = false;
    int pressedFrame_ = -1;
    int releasedFrame_ = -1;
    int performedFrame_ = -1;
    int frame_ = 0;
    std::string activeControl_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
