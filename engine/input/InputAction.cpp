/*
 * Turns device state into started, performed and canceled callbacks for one action. Binding
 * records stay text until Resolve parses them into controls, processors and interactions, which
 * happens in Enable and again in Update when resolved_ is false. Update reads the bindings, picks
 * one to drive the action, tracks the press state and hands the value to RunPhaseMachine, which
 * raises events through Fire. Handlers may disable or destroy the action on the way, so Fire and
 * Cancel return false in that case and their callers must leave without touching members.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDeviceState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// kNoComposite has to stay 0: ReadBinding and Resolve test the composite field as a boolean.
enum CompositeKind { kNoComposite = 0, kVector2D = 1, kAxis1D = 2 };
// 2DVector modes, as composite parameters give them.
enum { kDigitalNormalized = 0, kDigital = 1, kAnalog = 2 };

// The position in these lists is the slot in ReadBinding's parts array, which computes x as slot 3
// minus slot 2 and y as slot 0 minus slot 1. Reordering the names would turn or mirror the vector.
// An unknown part gives -1, which Resolve reports and skips.
int CompositePartIndex(int composite, std::string_view part) {
    static constexpr std::string_view k2D[] = {"up", "down", "left", "right"};
    static constexpr std::string_view k1D[] = {"negative", "positive"};
    if (composite == kVector2D) {
        for (int i = 0; i < 4; ++i)
            if (detail::InputNameEquals(part, k2D[i])) return i;
    } else if (composite == kAxis1D) {
        for (int i = 0; i < 2; ++i)
            if (detail::InputNameEquals(part, k1D[i])) return i;
    }
    return -1;
}

}  // namespace

namespace detail {
void ReportInputValueType(const InputAction* who, const char* wanted, InputValueType have) {
    Debug::LogError("Input: cannot read a " + std::string(wanted) + " from " +
                    (who ? "action \"" + who->fullName() + "\"" : std::string("an action")) +
                    ", whose value is a " + EnumName(have));
}
}  // namespace detail

// ---- composite syntax --------------------------------------------------------

InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string part, std::string path,
                                                                 std::string groups,
                                                                 std::string processors) {
    InputBinding b;
    b.name = std::move(part);
    b.path = std::move(path);
    b.groups = std::move(groups);
    b.processors = std::move(processors);
    // The part goes through AddBindingRecord, which attaches by position. Parts therefore have to
    // be added before any other plain binding, or they are refused there.
    b.action = action_->name_;
    b.isPartOfComposite = true;
    action_->AddBindingRecord(std::move(b));
    return *this;
}

// ---- construction ------------------------------------------------------------

InputAction::InputAction(std::string name, InputActionType type, std::string binding,
                         std::string interactions, std::string processors,
                         std::string expectedControlType)
    : name_(std::move(name)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      processors_(std::move(processors)),
      interactions_(std::move(interactions)) {
    if (!binding.empty()) AddBinding(std::move(binding));
}

InputAction::~InputAction() {
    // system_ is set only while the action is enabled. Destruction unregisters without a canceled
    // event, and the end of life_ tells a Fire or Disable still on the stack that the object is
    // gone.
    if (system_) system_->Unregister(this);
}

std::string InputAction::fullName() const {
    // Action "Jump" in map "Game" gives "Game/Jump"; with no map, or a map without a name, it is
    // just "Jump".
    return map_ && !map_->name().empty() ? map_->name() + "/" + name_ : name_;
}

InputBinding& InputAction::AddBinding(std::string path, std::string interactions,
                                      std::string processors, std::string groups) {
    InputBinding b;
    b.path = std::move(path);
    b.interactions = std::move(interactions);
    b.processors = std::move(processors);
    b.groups = std::move(groups);
    b.action = name_;
    bindings_.push_back(std::move(b));
    MarkDirty();
    // The strings are parsed only in Resolve, so changes made through this reference count if they
    // are made before Resolve next runs. Do not hold the reference while adding more bindings.
    return bindings_.back();
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite,
                                                              std::string interactions,
                                                              std::string processors) {
    InputBinding b;
    // For a composite the path holds its kind and parameters, not a control path; Resolve parses
    // it that way.
    b.path = std::move(composite);
    b.interactions = std::move(interactions);
    b.processors = std::move(processors);
    b.action = name_;
    b.isComposite = true;
    bindings_.push_back(std::move(b));
    MarkDirty();
    return CompositeSyntax(*this);
}

void InputAction::AddBindingRecord(InputBinding binding) {
    if (binding.isPartOfComposite) {
        // Searches backwards for the nearest record that is not a part. After composite, up, down
        // another part is accepted; after composite, up, plain binding it is refused, because
        // Resolve would have no composite to attach it to.
        auto it = std::find_if(bindings_.rbegin(), bindings_.rend(),
                               [](const InputBinding& b) { return !b.isPartOfComposite; });
        if (it == bindings_.rend() || !it->isComposite) {
            Debug::LogError("Input: composite part \"" + binding.name + "\" of action \"" +
                            fullName() + "\" follows no composite; skipped");
            return;
        }
    }
    bindings_.push_back(std::move(binding));
    MarkDirty();
}

// ---- enabling ----------------------------------------------------------------

void InputAction::Enable() {
    // A second call must not reset a gesture that is already under way.
    if (enabled_) return;
    InputSystem* system = InputSystem::Instance();
    if (!system) {
        Debug::LogError("Input: action \"" + fullName() +
                        "\" cannot be enabled without a running engine");
        return;
    }
    // Resolve comes before Snapshot, which reads the resolved bindings.
    Resolve();
    ResetState();
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    system_ = system;
    system->Register(this);
    // A Value action, or one with initialStateCheck_, gets no baseline, so a stick already tilted
    // counts as a change in the first Update. Other actions record the present state, so a key
    // already held when the action is enabled does not start it by itself.
    Snapshot(system->devices(), type_ == InputActionType::Value || initialStateCheck_);
}

void InputAction::Disable() {
    if (!enabled_) return;
    // Read before the fields below change, since it decides whether a canceled event is due.
    const bool wasInProgress = inProgress();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
    enabled_ = false;
    if (wasInProgress) {
        // A handler may destroy this action. The weak pointer is a local, so it can still be asked
        // after the members are gone.
        std::weak_ptr<int> life = life_;
        // The events are raised by hand instead of through Fire, which stops after the action's
        // own event once enabled_ is false; the map's actionTriggered would then be missed.
        SetValue({}, false);
        phase_ = InputActionPhase::Canceled;
        CallbackContext ctx{this,
                            phase_,
                            value_,
                            false,
                            activeControl_,
                            hasInteraction_ ? activeInteraction_.name() : "",
                            Time::unscaledTime(),
                            startTime_};
        canceled.Invoke(ctx);
        if (life.expired()) return;
        if (map_) map_->actionTriggered.Invoke(ctx);
        if (life.expired()) return;
    }
    if (enabled_) return;  // re-enabled by a callback
    ResetState();
    phase_ = InputActionPhase::Disabled;
}

// Leaves phase_ and the frame stamps alone. Enable and Disable set the phase themselves, to
// Waiting and Disabled.
void InputAction::ResetState() {
    value_ = {};
    hasValue_ = false;
    driver_ = -1;
    hasInteraction_ = false;
    waitForRelease_ = false;
    pressed_ = false;
    activeControl_.clear();
}

// ---- resolution --------------------------------------------------------------

bool InputAction::PassesMasks(const InputBinding& binding) const {
    // A binding has to pass both the map's mask and the asset's mask. An unset mask lets it
    // through, and an action outside a map is not filtered.
    if (!map_) return true;
    if (map_->bindingMask() && !binding.PassesMask(*map_->bindingMask())) return false;
    const InputActionAsset* asset = map_->asset();
    if (asset && asset->bindingMask() && !binding.PassesMask(*asset->bindingMask())) return false;
    return true;
}

// Rebuilds everything parsed from text. A bad record is logged and skipped, and the rest still
// work. The phase and activeInteraction_ are not touched, so a gesture under way can go on after a
// rebuild.
void InputAction::Resolve() {
    resolvedBindings_.clear();
    const std::string owner = "action \"" + fullName() + "\"";
    actionProcessors_ = InputProcessor::ParseList(processors_, owner);
    actionInteractions_ = InputInteraction::ParseList(interactions_, owner);
    ResolvedBinding* composite = nullptr;  // the composite that parts attach to
    bool inComposite = false;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        if (b.isPartOfComposite) {
            // Parts behind an unknown composite are dropped without a message of their own, as the
            // composite has already been reported.
            if (!composite || !PassesMasks(b)) continue;
            CompositePart part;
            part.bindingIndex = static_cast<int>(i);
            part.part = CompositePartIndex(composite->composite, b.name);
            if (part.part < 0) {
                Debug::LogError("Input: composite \"" + bindings_[composite->bindingIndex].path +
                                "\" of " + owner + " has no part \"" + b.name + "\"");
                continue;
            }
            if (!InputControlPath::Resolve(b.path, part.controls)) {
                Debug::LogError("Input: binding path \"" + b.path + "\" of " + owner +
                                " names no control");
                continue;
            }
            part.processors = InputProcessor::ParseList(b.processors, owner);
            composite->parts.push_back(std::move(part));
            continue;
        }
        // Cleared before the next push_back, which may move the elements and leave the pointer
        // dangling. This also ends the run of parts belonging to the previous composite.
        composite = nullptr;
        inComposite = b.isComposite;
        ResolvedBinding rb;
        rb.bindingIndex = static_cast<int>(i);
        rb.processors = InputProcessor::ParseList(b.processors, owner);
        rb.interactions = InputInteraction::ParseList(b.interactions, owner);
        if (inComposite) {
            NameAndParameters kind;
            // Text that does not parse as a name with parameters is taken whole as the name.
            if (!NameAndParameters::Parse(b.path, kind)) kind.name = b.path;
            if (detail::InputNameEquals(kind.name, "2DVector") ||
                detail::InputNameEquals(kind.name, "Dpad")) {
                rb.composite = kVector2D;
                rb.compositeMode = static_cast<int>(kind.GetFloat("mode", kDigitalNormalized));
            } else if (detail::InputNameEquals(kind.name, "1DAxis") ||
                       detail::InputNameEquals(kind.name, "Axis")) {
                rb.composite = kAxis1D;
            } else {
                Debug::LogError("Input: unknown composite \"" + b.path + "\" on " + owner);
                continue;
            }
            // The composite's own record is not tested against the masks; its parts are, one by
            // one. If none of them pass, the composite is removed after the loop.
            resolvedBindings_.push_back(std::move(rb));
            composite = &resolvedBindings_.back();
            continue;
        }
        // An empty path is skipped without a message, unlike a path that names no control.
        if (b.path.empty() || !PassesMasks(b)) continue;
        if (!InputControlPath::Resolve(b.path, rb.controls)) {
            Debug::LogError("Input: binding path \"" + b.path + "\" of " + owner +
                            " names no control");
            continue;
        }
        resolvedBindings_.push_back(std::move(rb));
    }
    // Has to wait until the loop is over: parts arrive after their composite, and erasing earlier
    // would shift the element that the composite pointer refers to.
    std::erase_if(resolvedBindings_,
                  [](const ResolvedBinding& rb) { return rb.composite && rb.parts.empty(); });
    // driver_ is an index into the list just rebuilt, so its old value means nothing now.
    driver_ = -1;
    resolved_ = true;
}

void InputAction::Snapshot(const InputDeviceState& devices, bool forceInitialCheck) {
    for (auto& rb : resolvedBindings_) {
        // With hasLast false, the next Update treats the binding as changed whatever it reads.
        rb.hasLast = false;
        if (forceInitialCheck) continue;
        rb.current = rb.last = ReadBinding(rb, devices);
        rb.hasLast = true;
    }
}

InputValue InputAction::ReadBinding(ResolvedBinding& rb, const InputDeviceState& devices) const {
    if (rb.composite) {
        float parts[4] = {0, 0, 0, 0};
        float best = -1.0f;
        for (const auto& p : rb.parts) {
            for (const auto& c : p.controls) {
                const InputValue raw = devices.Read(c);
                // Each part is reduced to a magnitude, so a stick or axis bound to a part acts as
                // a one-way button. Direction comes only from which part it is.
                const float v =
                    InputProcessor::ApplyAll(p.processors, InputValue::FromButton(raw.Magnitude()))
                        .Magnitude();
                // Several controls on one part do not add up; the strongest counts. Since best
                // starts at -1, a control is recorded even when all of them are at rest.
                parts[p.part] = std::max(parts[p.part], v);
                if (v > best) {
                    best = v;
                    rb.SetControl(c);
                }
            }
        }
        InputValue out;
        if (rb.composite == kVector2D) {
            // With up and right held, the normalized digital mode gives about (0.71, 0.71), while
            // plain digital gives (1, 1). Analog skips the threshold, so a part at 0.3 stays 0.3.
            // Left and right held together cancel to 0 in each mode when equally strong.
            if (rb.compositeMode != kAnalog)
                for (float& p : parts) p = p >= InputThresholds::kDefaultPressPoint ? 1.0f : 0.0f;
            Vector2 v(parts[3] - parts[2], parts[0] - parts[1]);
            if (rb.compositeMode == kDigitalNormalized) v = v.normalized();
            out = InputValue::FromVector(v);
        } else {
            out = InputValue::FromAxis(parts[1] - parts[0]);
        }
        return InputProcessor::ApplyAll(rb.processors, out);
    }
    // The control with the largest raw magnitude wins and the first listed wins a tie. Processors
    // run after the choice, so they cannot change which control is picked.
    InputValue best;
    float bestMagnitude = -1.0f;
    for (const auto& c : rb.controls) {
        const InputValue v = devices.Read(c);
        const float m = v.Magnitude();
        if (m > bestMagnitude) {
            best = v;
            bestMagnitude = m;
            rb.SetControl(c);
        }
    }
    return InputProcessor::ApplyAll(rb.processors, best);
}

// ---- update ------------------------------------------------------------------

void InputAction::Update(const InputDeviceState& devices, double now, int frame) {
    if (!enabled_) return;
    // The bindings are resolved again before they are read. Snapshot without a baseline then makes
    // each of them count as changed in this same call.
    if (!resolved_) {
        Resolve();
        Snapshot(devices, true);
    }
    frame_ = frame;
    bool changed = false;
    for (auto& rb : resolvedBindings_) {
        rb.current = ReadBinding(rb, devices);
        // Compares processed values, so movement that the processors flatten to the same result is
        // no change.
        rb.changedNow = !rb.hasLast || !(rb.current == rb.last);
        if (rb.changedNow) {
            // The counter also rises within a frame: if two bindings change in the same Update,
            // the later one in the list has the higher stamp.
            rb.changeStamp = ++changeCounter_;
            changed = true;
        }
        rb.last = rb.current;
        rb.hasLast = true;
    }
    // Tap and Hold depend on time as well as input. A key held still produces no change, yet a
    // hold of 0.4 seconds has to perform once that time is over, so Update must go on in this
    // case.
    const bool timed = phase_ == InputActionPhase::Started && hasInteraction_ &&
                       activeInteraction_.kind != InputInteraction::Kind::Press;
    if (!changed && !timed) return;

    // Pick the binding that drives the action: the most recent change for
    // pass-through, else the strongest actuation (the current driver and then
    // the latest change win ties).
    const int count = static_cast<int>(resolvedBindings_.size());
    int driver = -1;
    if (type_ == InputActionType::PassThrough) {
        uint64_t latest = 0;
        for (int i = 0; i < count; ++i) {
            const auto& rb = resolvedBindings_[i];
            if (rb.changedNow && rb.changeStamp > latest) {
                latest = rb.changeStamp;
                driver = i;
            }
        }
        if (driver < 0) driver = driver_;
    } else {
        float bestMagnitude = 0.0f;
        for (int i = 0; i < count; ++i) {
            const auto& rb = resolvedBindings_[i];
            const float m = rb.current.Magnitude();
            // A binding at rest cannot drive. When all are at rest, driver stays -1 and the zero
            // actuation below lets the phase machine release.
            if (m <= 0.0f) continue;
            // Example of a tie: bindings 0 and 1 both read 1.0 and driver_ is 1. Binding 0 is
            // taken first, then binding 1 replaces it as the current driver, so the action does
            // not jump between devices.
            const bool better =
                driver < 0 || m > bestMagnitude ||
                (m == bestMagnitude && driver != driver_ &&
                 (i == driver_ || rb.changeStamp > resolvedBindings_[driver].changeStamp));
            if (better) {
                driver = i;
                bestMagnitude = m;
            }
        }
    }
    driver_ = driver;

    InputValue value;
    bool hasValue = false;
    if (driver >= 0 && driver < count) {
        const auto& rb = resolvedBindings_[driver];
        // The action's processors run on top of the binding's own, which ReadBinding has already
        // applied.
        value = InputProcessor::ApplyAll(actionProcessors_, rb.current);
        hasValue = true;
        activeControl_ = rb.control;
        // Chosen only while waiting, so a change of driver in the middle of a gesture does not
        // swap its rules. A binding's interactions replace the action's list instead of adding to
        // it, and the first entry is the one that runs. It is copied, so rebuilding the lists in
        // Resolve does not affect it.
        if (!hasInteraction_ && type_ != InputActionType::PassThrough &&
            (phase_ == InputActionPhase::Waiting)) {
            const auto& list = rb.interactions.empty() ? actionInteractions_ : rb.interactions;
            hasInteraction_ = !list.empty();
            if (hasInteraction_) activeInteraction_ = list.front();
        }
    } else {
        activeControl_.clear();
    }

    const float actuation = hasValue ? value.Magnitude() : 0.0f;
    const float pressPoint =
        hasInteraction_ ? activeInteraction_.pressPoint : InputThresholds::kDefaultPressPoint;
    // Release needs a lower level than press, so a trigger trembling around the press point gives
    // one press, not many. If the press point were 0.4 and the fraction 0.5, a fall to 0.3 would
    // stay pressed and 0.19 would release. The stamps are set before the phase machine runs, so
    // handlers can already query them.
    if (!pressed_ && actuation >= pressPoint) {
        pressed_ = true;
        pressedFrame_ = frame;
    } else if (pressed_ && actuation < pressPoint * InputThresholds::kReleaseFraction) {
        pressed_ = false;
        releasedFrame_ = frame;
    }
    // Must stay the last statement: a handler called from here may have destroyed the action.
    RunPhaseMachine(value, hasValue, changed, now);
}

void InputAction::SetValue(const InputValue& value, bool hasValue) {
    // Without a value the stored one goes back to default, so nobody reads a stale value after a
    // cancel.
    value_ = hasValue ? value : InputValue{};
    hasValue_ = hasValue;
}

bool InputAction::Fire(InputActionPhase phase, double now) {
    std::weak_ptr<int> life = life_;
    // Phase and stamps are set before any handler runs, so a handler that queries the action sees
    // the same state as its context.
    phase_ = phase;
    if (phase == InputActionPhase::Started) startTime_ = now;
    if (phase == InputActionPhase::Performed) performedFrame_ = frame_;
    CallbackContext ctx{this,      phase,          value_,
                        hasValue_, activeControl_, hasInteraction_ ? activeInteraction_.name() : "",
                        now,       startTime_};
    const auto& event = phase == InputActionPhase::Started     ? started
                        : phase == InputActionPhase::Performed ? performed
                                                               : canceled;
    event.Invoke(ctx);
    // The order of the test matters: enabled_ may be read only once life shows that the object
    // still exists. On false the map's event is not raised either.
    if (life.expired() || !enabled_) return false;
    if (map_) map_->actionTriggered.Invoke(ctx);
    return !life.expired() && enabled_;
}

bool InputAction::Cancel(double now) {
    // Handlers of canceled see an empty value and the phase Canceled. Only after they return does
    // the action go back to Waiting and drop its interaction, so that the next Update can choose
    // again.
    SetValue({}, false);
    if (!Fire(InputActionPhase::Canceled, now)) return false;
    phase_ = InputActionPhase::Waiting;
    hasInteraction_ = false;
    return true;
}

void InputAction::RunPhaseMachine(const InputValue& value, bool hasValue, bool changed,
                                  double now) {
    using Phase = InputActionPhase;
    const float actuation = hasValue ? value.Magnitude() : 0.0f;

    if (type_ == InputActionType::PassThrough) {
        // Pass-through raises only performed, once per Update with a change. A stick returning to
        // the centre also performs, with a zero value.
        if (!changed || !hasValue) return;
        SetValue(value, true);
        Fire(Phase::Performed, now);
        return;
    }

    auto finishPerformed = [&] {  // performed, then back to waiting
        // The value is cleared only after the handlers have read it, and no canceled event
        // follows.
        if (!Fire(Phase::Performed, now)) return;
        SetValue({}, false);
        phase_ = Phase::Waiting;
        hasInteraction_ = false;
    };

    if (!hasInteraction_) {
        if (type_ == InputActionType::Value) {
            if (actuation > 0.0f) {
                // Both comparisons need the old state, so they come before SetValue. A stick going
                // 0, 0.3, 0.6, 0 raises started and performed, then performed, then canceled; a
                // change in another binding that leaves the value equal raises nothing.
                const bool wasWaiting = phase_ == Phase::Waiting;
                const bool differs = !(value == value_);
                SetValue(value, true);
                if (wasWaiting) {
                    if (!Fire(Phase::Started, now)) return;
                    Fire(Phase::Performed, now);
                } else if (differs) {
                    Fire(Phase::Performed, now);
                }
            } else if (inProgress()) {
                Cancel(now);
            }
            return;
        }
        // Button.
        const float press = InputThresholds::kDefaultPressPoint;
        const float release = press * InputThresholds::kReleaseFraction;
        switch (phase_) {
            case Phase::Waiting:
                // Any actuation starts a button, but only the press point performs it. A key going
                // straight to 1 raises both events in one call.
                if (actuation <= 0.0f) return;
                SetValue(value, true);
                if (!Fire(Phase::Started, now)) return;
                if (actuation >= press) Fire(Phase::Performed, now);
                return;
            case Phase::Started:
                SetValue(value, hasValue);
                if (actuation >= press)
                    Fire(Phase::Performed, now);
                else if (actuation <= 0.0f)
                    Cancel(now);
                return;
            case Phase::Performed:
                SetValue(value, hasValue);
                // A trigger that eases off below the release level without reaching zero is
                // canceled and started again at once. It can then perform a second time without
                // being let go completely.
                if (actuation < release) {
                    if (!Cancel(now)) return;
                    if (actuation > 0.0f) {
                        SetValue(value, true);
                        Fire(Phase::Started, now);
                    }
                }
                return;
            default:
                return;
        }
    }

    const InputInteraction& it = activeInteraction_;
    // Between the release point and the press point neither flag is true, and the cases below then
    // keep their phase.
    const bool down = actuation >= it.pressPoint;
    const bool up = actuation <= it.releasePoint();
    // Meaningful only in the Started phase, because Fire sets startTime_ when a gesture starts.
    const double held = now - startTime_;
    switch (it.kind) {
        case InputInteraction::Kind::Press:
            switch (phase_) {
                case Phase::Waiting:
                    if (!down) {
                        // The control went back to rest without a press, so the interaction is
                        // given up and the next driving binding can bring its own.
                        if (up) hasInteraction_ = false;
                        return;
                    }
                    SetValue(value, true);
                    if (!Fire(Phase::Started, now)) return;
                    // Release-only stays in Started and performs when the control comes up; the
                    // other behaviors perform on the press.
                    if (it.behavior != InputInteraction::PressBehavior::ReleaseOnly)
                        Fire(Phase::Performed, now);
                    return;
                case Phase::Started:  // release-only: performs on release
                    SetValue(value, hasValue);
                    if (up) finishPerformed();
                    return;
                case Phase::Performed:
                    SetValue(value, hasValue);
                    if (!up) return;
                    // PressAndRelease performs a second time here and raises no canceled event,
                    // while a plain press ends with canceled.
                    if (it.behavior == InputInteraction::PressBehavior::PressAndRelease)
                        finishPerformed();
                    else
                        Cancel(now);
                    return;
                default:
                    return;
            }
        case InputInteraction::Kind::Tap:
            switch (phase_) {
                case Phase::Waiting:
                    // Set after a tap has run out of time. Without this wait, the control still
                    // held down would start a new tap at once.
                    if (waitForRelease_) {
                        if (up) waitForRelease_ = false;
                        if (up) hasInteraction_ = false;
                        return;
                    }
                    if (!down) {
                        if (up) hasInteraction_ = false;
                        return;
                    }
                    SetValue(value, true);
                    Fire(Phase::Started, now);
                    return;
                case Phase::Started:
                    if (up) {
                        // With a duration of 0.2, letting go after 0.15 seconds performs and after
                        // 0.25 cancels. The length is tested here too, because the first Update
                        // past the limit may be the one that sees the release.
                        if (held <= it.duration)
                            finishPerformed();
                        else
                            Cancel(now);
                    } else if (held > it.duration) {
                        // Copied before the canceled handlers run, because it is only a reference
                        // to the member and Cancel gives the gesture up. The three lines after it
                        // put the tap back into its wait for release.
                        const InputInteraction keep = it;
                        if (!Cancel(now)) return;
                        waitForRelease_ = true;
                        hasInteraction_ = true;  // still this tap's gesture until release
                        activeInteraction_ = keep;
                    } else {
                        SetValue(value, true);
                    }
                    return;
                default:
                    return;
            }
        case InputInteraction::Kind::Hold:
            switch (phase_) {
                case Phase::Waiting:
                    if (!down) {
                        if (up) hasInteraction_ = false;
                        return;
                    }
                    SetValue(value, true);
                    if (!Fire(Phase::Started, now)) return;
                    // A hold without a duration performs in the same call instead of waiting for
                    // the next Update.
                    if (it.duration <= 0.0f) Fire(Phase::Performed, now);
                    return;
                case Phase::Started:
                    // Release is tested before time: if a hold of 0.4 seconds is next updated at
                    // 0.5 with the control already up, it cancels instead of performing.
                    if (up)
                        Cancel(now);
                    else if (held >= it.duration) {
                        SetValue(value, true);
                        Fire(Phase::Performed, now);
                    } else {
                        SetValue(value, true);
                    }
                    return;
                case Phase::Performed:
                    // After performing, the value keeps following the control without further
                    // events until it is released.
                    SetValue(value, hasValue);
                    if (up) Cancel(now);
                    return;
                default:
                    return;
            }
    }
}

// ---- per-frame queries -------------------------------------------------------

bool InputAction::WasPressedThisFrame() const {
    // Compares with the frame number that was passed to Update, so the caller has to pass the same
    // count as Time::frameCount(). A disabled action answers false even in the frame of its press.
    return enabled_ && pressedFrame_ == Time::frameCount();
}
bool InputAction::WasReleasedThisFrame() const {
    return enabled_ && releasedFrame_ == Time::frameCount();
}
bool InputAction::WasPerformedThisFrame() const {
    return enabled_ && performedFrame_ == Time::frameCount();
}

}  // namespace engine
