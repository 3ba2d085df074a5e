/*
 * Plays one controller for one animator. Each Update goes through the layers in order: it moves
 * the playing states forward, hands out the clip events passed on the way and starts or completes
 * a transition; after the last layer it mixes the states into one flat pose with a slot per
 * controller binding. State times are normalized, so 1.0 is one pass. Listeners may switch states
 * from inside a callback, so the methods write the layer before they call out, and each switch
 * bumps changes_ so that a caller can notice it.
 */
#include "engine/anim/AnimatorRuntime.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kMinLength = 1e-5f;
// A frame that skips over more passes than this fires no further events.
constexpr int kMaxEventPasses = 1000;

// Negative infinity as a start time means "carry on": Play and CrossFade leave the state alone if
// it is already current with no transition running, and otherwise start it at 0.
bool IsContinue(float t) {
    return std::isinf(t) && t < 0;
}

// For a looping clip of 2 seconds, 2.25 gives 0.5 s and -0.25 gives 1.5 s, as floor rounds down
// below zero too. A whole number maps to the start, not the end. Other clips hold their first or
// last moment.
float ClipTime(const AnimationClip& clip, double normalized) {
    const double len = clip.length();
    if (clip.loop) {
        const double frac = normalized - std::floor(normalized);
        return static_cast<float>(frac * len);
    }
    return static_cast<float>(std::clamp(normalized, 0.0, 1.0) * len);
}

struct RootCurves {
    const AnimationCurve* pos[3] = {};
    const AnimationCurve* rot[4] = {};
    const AnimationCurve* euler[3] = {};
    bool any = false;
};

RootCurves FindRootCurves(const AnimationClip& clip) {
    RootCurves r;
    static constexpr const char* kAxes = "xyzw";
    for (const auto& c : clip.curves()) {
        if (!c.path.empty()) continue;
        const std::string& p = c.property;
        if (p.size() < 3 || p[p.size() - 2] != '.') continue;
        // An unknown letter gives npos, which fails each axis test below, and w is index 3, which
        // only the rotation accepts.
        const auto axis = static_cast<size_t>(std::string_view(kAxes).find(p.back()));
        const std::string_view base(p.data(), p.size() - 2);
        if (base == "localPosition" && axis < 3) r.pos[axis] = &c.curve, r.any = true;
        if (base == "localRotation" && axis < 4) r.rot[axis] = &c.curve, r.any = true;
        if (base == "localEulerAngles" && axis < 3) r.euler[axis] = &c.curve, r.any = true;
    }
    return r;
}

Vector3 RootPosition(const RootCurves& r, float t) {
    Vector3 v;
    for (int i = 0; i < 3; ++i)
        if (r.pos[i]) v[i] = r.pos[i]->Evaluate(t);
    return v;
}

Quaternion RootRotation(const RootCurves& r, float t) {
    // One quaternion curve is enough to make the Euler curves ignored. Components are evaluated
    // separately, so the result can lose unit length and is normalized.
    if (r.rot[0] || r.rot[1] || r.rot[2] || r.rot[3]) {
        Quaternion q;
        if (r.rot[0]) q.x = r.rot[0]->Evaluate(t);
        if (r.rot[1]) q.y = r.rot[1]->Evaluate(t);
        if (r.rot[2]) q.z = r.rot[2]->Evaluate(t);
        if (r.rot[3]) q.w = r.rot[3]->Evaluate(t);
        return q.normalized();
    }
    Vector3 e;
    for (int i = 0; i < 3; ++i)
        if (r.euler[i]) e[i] = r.euler[i]->Evaluate(t);
    return Quaternion::Euler(e);
}

}  // namespace

// The controller must not be null. bindingParam_ has to be filled before SetBindingDefaults, which
// reads it, and Reset comes last because it copies the defaults into the pose.
AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    params_.resize(controller_->parameters().size());
    curveDriven_.assign(params_.size(), 0);
    layers_.resize(controller_->layers().size());
    const auto& bindings = controller_->bindings();
    bindingParam_.assign(bindings.size(), -1);
    for (size_t b = 0; b < bindings.size(); ++b) {
        // A curve with an empty path and the name of a Float parameter drives that parameter. Its
        // slot then holds the parameter's index, and other slots keep -1.
        if (!bindings[b].path.empty()) continue;
        const int p = controller_->FindParameter(bindings[b].property);
        if (p >= 0 && controller_->parameters()[static_cast<size_t>(p)].type ==
                          AnimatorControllerParameterType::Float)
            bindingParam_[b] = p;
    }
    SetBindingDefaults(std::vector<float>(bindings.size(), 0.0f));
    Reset();
}

// A short list is padded with zeros and a long one cut to the binding count. Slots that drive a
// parameter take its default instead of the caller's value. The current pose is replaced at once.
void AnimatorRuntime::SetBindingDefaults(std::vector<float> defaults) {
    defaults.resize(controller_->bindings().size(), 0.0f);
    for (size_t b = 0; b < defaults.size(); ++b)
        if (bindingParam_[b] >= 0)
            defaults[b] =
                controller_->parameters()[static_cast<size_t>(bindingParam_[b])].defaultFloat;
    defaults_ = std::move(defaults);
    pose_ = defaults_;
}

// Puts parameters, layers and pose back to their defaults without telling the listener. Layers end
// up not started, so the next Update enters the default states again. The bumped counter lets an
// Update notice a Reset made by an event handler.
void AnimatorRuntime::Reset() {
    const auto& defs = controller_->parameters();
    for (size_t i = 0; i < params_.size(); ++i)
        params_[i] = {defs[i].defaultFloat, defs[i].defaultInt, defs[i].defaultBool};
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = Layer{};
        layers_[i].weight = i == 0 ? 1.0f : controller_->layers()[i].defaultWeight;
    }
    std::fill(curveDriven_.begin(), curveDriven_.end(), 0);
    pose_ = defaults_;
    ++changes_;
}

bool AnimatorRuntime::IsParameterControlledByCurve(int index) const {
    return curveDriven_[static_cast<size_t>(index)] != 0;
}

void AnimatorRuntime::SetLayerWeight(int layer, float weight) {
    layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

int AnimatorRuntime::CurrentState(int layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return l.started ? l.current : controller_->layers()[static_cast<size_t>(layer)].defaultState;
}

// ---- state properties -------------------------------------------------------

const AnimatorState& AnimatorRuntime::State(int layer, int state) const {
    return controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

float AnimatorRuntime::StateSpeed(const AnimatorState& state) const {
    const float multiplier =
        state.speedParameterIndex >= 0 ? GetFloat(state.speedParameterIndex) : 1.0f;
    return state.speed * multiplier;
}

// Lists the clips a state plays now, with weights that add up to 1. With children at 0 and 1, a
// parameter of 0.25 gives weights 0.75 and 0.25; outside the range the end child plays alone. A
// direct clip takes precedence over a tree, and a state with neither gives an empty list.
void AnimatorRuntime::Motions(const AnimatorState& state, MotionList& out) const {
    out.clear();
    if (state.motion) {
        out.push_back({state.motion.get(), 1.0f, 1.0f});
        return;
    }
    if (!state.blendTree) return;
    const auto& children = state.blendTree->children;
    const float p = GetFloat(state.blendTree->parameterIndex);
    if (children.size() == 1 || p <= children.front().threshold) {
        out.push_back({children.front().clip.get(), 1.0f, children.front().timeScale});
        return;
    }
    if (p >= children.back().threshold) {
        out.push_back({children.back().clip.get(), 1.0f, children.back().timeScale});
        return;
    }
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        const auto& a = children[i];
        const auto& b = children[i + 1];
        if (p < a.threshold || p > b.threshold) continue;
        const float span = b.threshold - a.threshold;
        const float w = span > 0.0f ? (p - a.threshold) / span : 1.0f;
        if (w < 1.0f) out.push_back({a.clip.get(), 1.0f - w, a.timeScale});
        if (w > 0.0f) out.push_back({b.clip.get(), w, b.timeScale});
        return;
    }
}

// Weighted mean of the clip lengths, each divided by its time scale without sign: 2 s at weight
// 0.75 and 1 s at 0.25 make 1.75 s. All clips of a tree share one normalized time, so they stay in
// step. The result is above zero, which Advance needs to divide by it.
float AnimatorRuntime::StateLength(const AnimatorState& state) const {
    MotionList motions;
    Motions(state, motions);
    if (motions.empty()) return 1.0f;
    float len = 0.0f;
    for (const auto& m : motions)
        len += m.weight * m.clip->length() / (m.timeScale != 0.0f ? std::fabs(m.timeScale) : 1.0f);
    return len > kMinLength ? len : 1.0f;
}

bool AnimatorRuntime::StateLoops(const AnimatorState& state) const {
    if (state.motion) return state.motion->loop;
    // The child with the lowest threshold decides for the whole tree, whatever the weights.
    if (state.blendTree) return state.blendTree->children.front().clip->loop;
    return false;
}

AnimatorStateInfo AnimatorRuntime::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const AnimatorState& s = State(layer, state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = static_cast<float>(time);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex >= 0 ? GetFloat(s.speedParameterIndex) : 1.0f;
    const float speed = std::fabs(StateSpeed(s));
    // Real seconds at the present speed: a 2 s state at speed 0.5 reports 4 s. A speed near zero
    // counts as 1 instead of making the length huge.
    info.length = StateLength(s) / (speed > 1e-6f ? speed : 1.0f);
    info.loop = StateLoops(s);
    return info;
}

AnimatorStateInfo AnimatorRuntime::GetCurrentStateInfo(int layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return Info(layer, CurrentState(layer), l.started ? l.time : 0.0);
}

AnimatorStateInfo AnimatorRuntime::GetNextStateInfo(int layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return l.next >= 0 ? Info(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

AnimatorTransitionInfo AnimatorRuntime::GetTransitionInfo(int layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    AnimatorTransitionInfo info;
    if (l.next < 0) return info;
    info.duration = l.transitionDuration;
    // A transition without duration counts as complete, which also avoids dividing by zero.
    // EvaluatePose uses this value as the weight of the next state.
    info.normalizedTime = l.transitionDuration > 0.0f
                              ? Mathf::Clamp01(l.transitionElapsed / l.transitionDuration)
                              : 1.0f;
    info.anyState = l.transitionFromAny;
    return info;
}

// ---- callbacks ------------------------------------------------------------

void AnimatorRuntime::Enter(int layer, int state) {
    if (listener_) listener_->OnStateEnter(layer, state, Info(layer, state, 0.0));
}

void AnimatorRuntime::Exit(int layer, int state, const AnimatorStateInfo& info) {
    if (listener_) listener_->OnStateExit(layer, state, info);
}

// ---- control ----------------------------------------------------------------

void AnimatorRuntime::Play(int layer, int state, float normalizedTime) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    if (IsContinue(normalizedTime)) {
        if (l.started && l.current == state && l.next < 0) return;
        normalizedTime = 0.0f;
    }
    // The old states and their infos are taken before the layer is overwritten, so that Exit
    // reports the times at which they were left. Enter for the new state comes before Exit for the
    // old ones.
    const int oldCurrent = l.started ? l.current : -1;
    const int oldNext = l.next;
    const AnimatorStateInfo currentInfo = Info(layer, oldCurrent, l.time);
    const AnimatorStateInfo nextInfo = Info(layer, oldNext, l.nextTime);
    l.started = true;
    l.current = state;
    l.time = normalizedTime;
    l.fresh = true;
    l.next = -1;
    l.transitionElapsed = l.transitionDuration = 0.0f;
    ++changes_;
    Enter(layer, state);
    if (oldCurrent >= 0) Exit(layer, oldCurrent, currentInfo);
    if (oldNext >= 0) Exit(layer, oldNext, nextInfo);
}

void AnimatorRuntime::CrossFade(int layer, int state, float durationSeconds,
                                float normalizedTimeOffset) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    // A fade needs something to fade from, so a layer that has not started enters its default
    // state first.
    if (!l.started) {
        l.started = true;
        l.current = controller_->layers()[static_cast<size_t>(layer)].defaultState;
        l.time = 0.0;
        l.fresh = true;
        ++changes_;
        Enter(layer, l.current);
    }
    if (IsContinue(normalizedTimeOffset)) {
        if (l.current == state && l.next < 0) return;
        normalizedTimeOffset = 0.0f;
    }
    // Written as a negation so that NaN also ends up in Play, along with zero and negative
    // durations.
    if (!(durationSeconds > 0.0f)) {
        Play(layer, state, normalizedTimeOffset);
        return;
    }
    // If a fade was already running, its target is dropped and gets its Exit, while the current
    // state remains the source of the new fade.
    const int oldNext = l.next;
    const AnimatorStateInfo nextInfo = Info(layer, oldNext, l.nextTime);
    l.next = state;
    l.nextTime = normalizedTimeOffset;
    l.nextFresh = true;
    l.transitionDuration = durationSeconds;
    l.transitionElapsed = 0.0f;
    l.transitionFromAny = false;
    ++changes_;
    Enter(layer, state);
    if (oldNext >= 0) Exit(layer, oldNext, nextInfo);
}

// ---- update -----------------------------------------------------------------

void AnimatorRuntime::FireEvents(const AnimatorState& state, double from, double to,
                                 bool inclusive) {
    // Only collects events; Update delivers them. The window leaves out `from` and includes `to`,
    // so an event on the border of two frames fires once. On a state's first step `inclusive` also
    // admits `from`, otherwise an event at time 0 would be lost.
    MotionList motions;
    Motions(state, motions);
    for (const auto& m : motions) {
        const auto& events = m.clip->events();
        const double len = m.clip->length();
        if (events.empty() || len <= kMinLength) continue;
        auto crossed = [&](double at) {
            return to >= from ? ((inclusive ? at >= from : at > from) && at <= to)
                              : ((inclusive ? at <= from : at < from) && at >= to);
        };
        const double lo = std::min(from, to), hi = std::max(from, to);
        int firstPass = 0, lastPass = 0;
        if (m.clip->loop) {
            // One pass more on either side, because an event at the very end of a pass falls on
            // the next whole number: the end of pass 1 is 2.0, the start of pass 2. Events outside
            // the window are sorted out by crossed.
            firstPass = static_cast<int>(std::floor(lo)) - 1;
            lastPass = std::min(static_cast<int>(std::floor(hi)) + 1, firstPass + kMaxEventPasses);
        }
        const bool forward = to >= from;
        for (int k = 0; k <= lastPass - firstPass; ++k) {
            const int pass = forward ? firstPass + k : lastPass - k;
            for (size_t e = 0; e < events.size(); ++e) {
                const auto& ev = forward ? events[e] : events[events.size() - 1 - e];
                const double at = pass + std::clamp(ev.time / len, 0.0, 1.0);
                if (!crossed(at)) continue;
                AnimationEvent copy = ev;
                copy.clip = m.clip;
                pendingEvents_.push_back(std::move(copy));
            }
        }
    }
}

// Times are in passes, so half a second at speed 1 in a 2 s state adds 0.25. A negative speed runs
// backwards. Clearing fresh makes the start moment count once.
void AnimatorRuntime::Advance(int layer, int state, double& time, bool& fresh, float dt) {
    const AnimatorState& s = State(layer, state);
    const double prev = time;
    time += static_cast<double>(dt) * StateSpeed(s) / StateLength(s);
    FireEvents(s, prev, time, fresh);
    fresh = false;
}

bool AnimatorRuntime::ConditionsHold(const AnimatorStateTransition& t) const {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    for (const auto& c : t.conditions) {
        const auto index = static_cast<size_t>(c.parameterIndex);
        const T type = controller_->parameters()[index].type;
        const Param& p = params_[index];
        const float value = type == T::Float
                                ? p.f
                                : (type == T::Int ? static_cast<float>(p.i) : (p.b ? 1.0f : 0.0f));
        bool ok = false;
        switch (c.mode) {
            case M::If:
                ok = p.b;
                break;
            case M::IfNot:
                ok = !p.b;
                break;
            case M::Greater:
                ok = value > c.threshold;
                break;
            case M::Less:
                ok = value < c.threshold;
                break;
            case M::Equals:
                // The threshold loses its fraction, so 2.9 compares as 2.
                ok = p.i == static_cast<int>(c.threshold);
                break;
            case M::NotEqual:
                ok = p.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions are tried before the state's own, and in each list the first one that is
// met wins, so file order is priority. The pointer refers to controller data.
const AnimatorStateTransition* AnimatorRuntime::FindTransition(int layer, double prev, double now,
                                                               bool inclusive,
                                                               bool& fromAny) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    auto exitTimeMet = [&](const AnimatorStateTransition& t) {
        if (!t.hasExitTime) return true;
        if (now < prev) return false;
        // From 1 upwards the exit time is a one-time mark: once passed it stays met, and the
        // conditions may come true later.
        if (t.exitTime >= 1.0f) return now >= t.exitTime;
        // Below 1 the exit time comes round once per loop.
        const double k = std::floor(now - t.exitTime);
        // With exit time 0.75, going from 1.6 to 1.8 gives k = 1 and a mark at 1.75, which was
        // just crossed; from 1.8 to 1.9 the mark is the same and lies behind. A negative k means
        // the first mark is still ahead.
        if (k < 0) return false;
        const double at = t.exitTime + k;
        return inclusive ? at >= prev : at > prev;
    };
    const auto& def = controller_->layers()[static_cast<size_t>(layer)];
    for (const auto& t : def.anyStateTransitions) {
        if (t.destination == l.current && !t.canTransitionToSelf) continue;
        if (exitTimeMet(t) && ConditionsHold(t)) {
            fromAny = true;
            return &t;
        }
    }
    for (const auto& t : State(layer, l.current).transitions) {
        if (exitTimeMet(t) && ConditionsHold(t)) {
            fromAny = false;
            return &t;
        }
    }
    return nullptr;
}

void AnimatorRuntime::StartTransition(int layer, const AnimatorStateTransition& t, bool fromAny) {
    // Taking a transition uses up its triggers, so the same trigger does not start another one in
    // a later check.
    for (const auto& c : t.conditions) {
        const auto index = static_cast<size_t>(c.parameterIndex);
        if (controller_->parameters()[index].type == AnimatorControllerParameterType::Trigger)
            params_[index].b = false;
    }
    Layer& l = layers_[static_cast<size_t>(layer)];
    // A relative duration is a fraction of the source state's present length: 0.25 of 4 s gives 1
    // s.
    const float duration =
        t.hasFixedDuration ? t.duration : t.duration * Info(layer, l.current, l.time).length;
    l.next = t.destination;
    l.nextTime = t.offset;
    l.nextFresh = true;
    l.transitionDuration = duration;
    l.transitionElapsed = 0.0f;
    l.transitionFromAny = fromAny;
    const uint64_t mark = ++changes_;
    Enter(layer, l.next);
    // If the Enter callback switched states itself, the counter has moved on and l.next may be
    // another state, so the completion is left out. Otherwise a zero duration finishes within the
    // same call.
    if (changes_ == mark && duration <= 0.0f) CompleteTransition(layer);
}

// Requires a next state. Its time and fresh flag move over with it, so a target that has not
// advanced yet still fires events at its start.
void AnimatorRuntime::CompleteTransition(int layer) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    const int old = l.current;
    const AnimatorStateInfo oldInfo = Info(layer, old, l.time);
    l.current = l.next;
    l.time = l.nextTime;
    l.fresh = l.nextFresh;
    l.next = -1;
    l.transitionElapsed = l.transitionDuration = 0.0f;
    ++changes_;
    Exit(layer, old, oldInfo);
}

// Adds the root movement between two state times to this update's deltas. The path is measured
// from the lower to the higher time and inverted for backward play.
void AnimatorRuntime::AccumulateRootMotion(const AnimatorState& state, double from, double to) {
    MotionList motions;
    Motions(state, motions);
    for (const auto& m : motions) {
        const RootCurves curves = FindRootCurves(*m.clip);
        if (!curves.any) continue;
        const double lo = std::min(from, to), hi = std::max(from, to);
        const double len = m.clip->length();
        Vector3 dp;
        Quaternion dq;
        auto segment = [&](float t0, float t1) {
            dp += RootPosition(curves, t1) - RootPosition(curves, t0);
            dq = RootRotation(curves, t1) * Quaternion::Inverse(RootRotation(curves, t0)) * dq;
        };
        if (!m.clip->loop) {
            segment(ClipTime(*m.clip, lo), ClipTime(*m.clip, hi));
        } else {
            // Split at each loop seam so a wrap does not read as a jump back.
            double a = lo;
            // From 0.8 to 1.3 this gives the segments 0.8 to 1.0 and 0 to 0.3. ClipTime is not
            // used here because it would turn the end of a pass, 1.0, into 0.
            for (int guard = 0; a < hi && guard < kMaxEventPasses; ++guard) {
                const double pass = std::floor(a);
                const double b = std::min(hi, pass + 1.0);
                segment(static_cast<float>((a - pass) * len), static_cast<float>((b - pass) * len));
                a = b;
            }
        }
        if (to < from) {
            dp = -dp;
            dq = Quaternion::Inverse(dq);
        }
        deltaPosition_ += dp * m.weight;
        deltaRotation_ = Quaternion::Slerp(Quaternion::identity(), dq, m.weight) * deltaRotation_;
    }
}

void AnimatorRuntime::Update(float deltaTime) {
    deltaPosition_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
    // Infinity or NaN would stick in the state times, so such a step counts as 0.
    const float dt = std::isfinite(deltaTime) ? deltaTime : 0.0f;
    const auto& defs = controller_->layers();
    for (int li = 0; li < layerCount(); ++li) {
        Layer& l = layers_[static_cast<size_t>(li)];
        const bool enteredNow = !l.started;
        if (!l.started) {
            l.started = true;
            l.current = defs[static_cast<size_t>(li)].defaultState;
            l.time = State(li, l.current).cycleOffset;
            l.fresh = true;
            ++changes_;
            Enter(li, l.current);
        }
        // States entered during this update get no OnStateUpdate yet.
        const int activeBefore[2] = {enteredNow ? -1 : l.current, l.next};
        // Taken after the default state's Enter, so only a switch during event delivery skips the
        // rest of this layer.
        const uint64_t mark = changes_;

        const double prev = l.time;
        const bool inclusive = l.fresh;
        Advance(li, l.current, l.time, l.fresh, dt);
        // Only the current state of the base layer moves the root; a fade's target adds nothing
        // until it becomes current.
        if (li == 0) AccumulateRootMotion(State(li, l.current), prev, l.time);
        if (l.next >= 0) {
            Advance(li, l.next, l.nextTime, l.nextFresh, dt);
            l.transitionElapsed += std::fabs(dt);
        }
        std::vector<AnimationEvent> events;
        // Swapped into a local list so that the loop does not run over a member that a handler's
        // calls may change.
        events.swap(pendingEvents_);
        for (const auto& e : events)
            if (listener_) listener_->OnAnimationEvent(e);
        if (changes_ != mark) continue;  // an event handler switched states

        if (l.next >= 0) {
            if (l.transitionElapsed >= l.transitionDuration) CompleteTransition(li);
        } else {
            bool fromAny = false;
            if (const auto* t = FindTransition(li, prev, l.time, inclusive, fromAny))
                StartTransition(li, *t, fromAny);
        }
        if (!listener_) continue;
        for (int state : {l.current, l.next}) {
            if (state < 0 || (state != activeBefore[0] && state != activeBefore[1])) continue;
            listener_->OnStateUpdate(li, state,
                                     Info(li, state, state == l.current ? l.time : l.nextTime));
            if (l.next == l.current) break;
        }
    }
    EvaluatePose();
}

// Starts from the defaults and lays each layer over the result of the ones below. Within a layer,
// acc sums weighted curve values and cover sums the weights, per binding. Layers at weight 0 or
// not started change nothing.
void AnimatorRuntime::EvaluatePose() {
    pose_ = defaults_;
    std::fill(curveDriven_.begin(), curveDriven_.end(), 0);
    const size_t n = pose_.size();
    std::vector<float>& acc = accumulated_;
    std::vector<float>& cover = coverage_;
    std::vector<uint8_t>& covered = covered_;
    acc.resize(n);
    cover.resize(n);
    covered.assign(n, 0);
    MotionList motions;
    for (int li = 0; li < layerCount(); ++li) {
        const Layer& l = layers_[static_cast<size_t>(li)];
        const float layerWeight = li == 0 ? 1.0f : l.weight;
        if (!l.started || layerWeight <= 0.0f) continue;
        std::fill(acc.begin(), acc.end(), 0.0f);
        std::fill(cover.begin(), cover.end(), 0.0f);
        const float blend = l.next >= 0 ? GetTransitionInfo(li).normalizedTime : 0.0f;
        const std::pair<int, double> states[2] = {{l.current, l.time}, {l.next, l.nextTime}};
        const float weights[2] = {1.0f - blend, blend};
        for (int k = 0; k < 2; ++k) {
            if (states[k].first < 0 || weights[k] <= 0.0f) continue;
            Motions(State(li, states[k].first), motions);
            for (const auto& m : motions) {
                const float t = ClipTime(*m.clip, states[k].second);
                const auto& bindings = controller_->CurveBindings(*m.clip);
                const auto& curves = m.clip->curves();
                const float w = weights[k] * m.weight;
                for (size_t c = 0; c < curves.size() && c < bindings.size(); ++c) {
                    const auto b = static_cast<size_t>(bindings[c]);
                    acc[b] += w * curves[c].curve.Evaluate(t);
                    cover[b] += w;
                }
            }
        }
        for (size_t b = 0; b < n; ++b) {
            if (cover[b] <= 0.0f) continue;
            // What the clips leave uncovered is filled from the pose so far. If a clip at weight
            // 0.6 gives 10 and the pose holds 5, the value is 6 + 0.4 * 5 = 8; a layer weight of
            // 0.5 then moves the slot from 5 to 6.5.
            const float value = acc[b] + (1.0f - std::min(cover[b], 1.0f)) * pose_[b];
            pose_[b] = Mathf::LerpUnclamped(pose_[b], value, Mathf::Clamp01(layerWeight));
            covered[b] = 1;
        }
    }
    for (size_t b = 0; b < n; ++b) {
        const int p = bindingParam_[b];
        // A parameter keeps its set value unless some clip wrote its slot in this pass. Driven
        // values are written after the layers ran, so transitions see them in the next Update.
        if (p < 0 || !covered[b]) continue;
        params_[static_cast<size_t>(p)].f = pose_[b];
        curveDriven_[static_cast<size_t>(p)] = 1;
    }
}

}  // namespace engine
