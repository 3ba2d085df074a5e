/*
 * Plays an animator controller on a game object: the runtime computes a pose, one float per
 * controller binding, and this component writes it to transforms, registered properties and float
 * sinks. Setting a controller creates the runtime and the state behaviours; EnsureBound later
 * resolves the binding paths and gives the runtime the values found there as defaults. Update then
 * steps the runtime and applies the pose, while states and events come back through the listener
 * methods. The binding list, the defaults and the pose share one index, so resolved targets fit
 * only the controller they were built from.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <exception>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

using PT = AnimatorControllerParameterType;

// "localPosition.x" -> kind and axis.
enum class Channel { None, Position, Rotation, Euler, Scale };
// Splits off a one-letter axis: "localPosition.y" gives Position and axis 1. "localScale.w" gives
// None, since w belongs to rotations alone. Callers must test the channel and not the axis,
// because a name such as "RectTransform.sizeDelta.x" returns None with axis already set to 0.
Channel ParseChannel(std::string_view property, int& axis) {
    axis = -1;
    // The length test comes first, as size() - 2 would wrap around on a shorter name.
    if (property.size() < 3 || property[property.size() - 2] != '.') return Channel::None;
    const std::string_view base = property.substr(0, property.size() - 2);
    const char a = property.back();
    axis = a == 'x' ? 0 : a == 'y' ? 1 : a == 'z' ? 2 : a == 'w' ? 3 : -1;
    if (axis < 0) return Channel::None;
    if (base == "localPosition" && axis < 3) return Channel::Position;
    if (base == "localRotation") return Channel::Rotation;
    if (base == "localEulerAngles" && axis < 3) return Channel::Euler;
    if (base == "localScale" && axis < 3) return Channel::Scale;
    return Channel::None;
}

const char* TypeName(PT type) {
    switch (type) {
        case PT::Float:
            return "Float";
        case PT::Int:
            return "Int";
        case PT::Bool:
            return "Bool";
        case PT::Trigger:
            return "Trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
    // Register was given a bare pointer to this animator, so it has to be taken back before the
    // object goes. The engine or the system may be absent by then, hence the two checks.
    if (registered_)
        if (Engine* engine = Engine::Current())
            if (auto* system = engine->FindService<AnimatorSystem>()) system->Unregister(this);
}

// ---- life cycle ---------------------------------------------------------------

void Animator::OnComponentAwake() {
    if (!controller_ && !controllerName_.empty() && !loadTried_) {
        // Set before the load, so a name that fails is tried once; Ready shares this flag.
        loadTried_ = true;
        // The copy matters: SetController takes a view, and controllerName_ is overwritten while
        // that view is still in use.
        SetController(std::string(controllerName_));
    }
}

void Animator::OnComponentEnable() {
    // The restart requested at deactivation is carried out here, so the old state can still be
    // queried while the object is inactive.
    if (resetOnEnable_ && runtime_) runtime_->Reset();
    resetOnEnable_ = false;
    if (Engine* engine = Engine::Current()) engine->Service<AnimatorSystem>().Register(this);
}

void Animator::OnComponentDisable() {
    // Switching the component off pauses it; deactivating its object starts
    // it afresh next time, unless asked to keep the state.
    const GameObject* go = gameObject();
    if (go && !go->activeInHierarchy() && !keepAnimatorStateOnDisable_) resetOnEnable_ = true;
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<AnimatorSystem>()) system->Unregister(this);
}

// ---- controller -----------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    // Everything derived from the old controller is dropped, since its layer, state and binding
    // indices mean nothing in the new one. Clearing bound_ keeps ApplyPose away from the old
    // targets until EnsureBound has run again. Float sinks stay, because they are matched by name.
    // A null controller leaves the animator without a runtime.
    controller_ = std::move(controller);
    controllerName_ = controller_ ? controller_->name : std::string();
    runtime_.reset();
    bound_ = false;
    behaviours_.clear();
    if (!controller_) return;
    runtime_ = std::make_unique<AnimatorRuntime>(controller_);
    runtime_->SetListener(this);
    // Behaviours exist from the start so Play before the first update reaches them.
    const auto& layers = controller_->layers();
    // Indexed as [layer][state] like the controller itself, with an empty list for a state that
    // has no behaviours, so the numbers passed to the listener methods can be used directly. A
    // behaviour that Create does not return is left out.
    behaviours_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        behaviours_[l].resize(layers[l].states.size());
        for (size_t s = 0; s < layers[l].states.size(); ++s)
            for (const auto& desc : layers[l].states[s].behaviours)
                if (auto b =
                        StateMachineBehaviour::Create(desc.typeName, desc.fields,
                                                      "Animator controller " + controller_->name +
                                                          ", state " + layers[l].states[s].name))
                    behaviours_[l][s].push_back(std::move(b));
    }
}

bool Animator::SetController(std::string_view controllerName) {
    auto controller = AnimatorController::Load(controllerName);
    // A failed load leaves the current controller playing.
    if (!controller) return false;
    SetRuntimeAnimatorController(std::move(controller));
    // The call above stored the controller's own name, which the data may set to something other
    // than the name it was loaded by; the load name is the one kept.
    controllerName_ = std::string(controllerName);
    return true;
}

void Animator::Rebind() {
    // Targets are looked up once per binding pass, so this is needed after objects below the
    // animator were added, renamed or replaced. The new defaults are the values the objects hold
    // now, including those an earlier pose has written.
    bound_ = false;
    if (runtime_) runtime_->Reset();
    EnsureBound();
}

void Animator::EnsureBound() {
    // Does nothing until there are both a runtime and an object, and nothing again after that
    // until bound_ is cleared.
    if (bound_ || !runtime_ || !gameObject()) return;
    bound_ = true;
    bones_.clear();
    properties_.clear();
    floatBindings_.clear();
    const auto& bindings = controller_->bindings();
    // One slot per binding, in the controller's order. A binding without a target keeps 0.
    std::vector<float> defaults(bindings.size(), 0.0f);
    // Lets the bindings of one transform share an entry, so "localPosition.x" and
    // "localPosition.y" of a bone end up in a single write.
    std::map<Transform*, size_t> boneIndex;
    for (size_t b = 0; b < bindings.size(); ++b) {
        int axis = -1;
        const Channel channel = ParseChannel(bindings[b].property, axis);
        if (channel == Channel::None) {
            if (Transform* t = GetBoneTransform(bindings[b].path)) {
                AnimatedPropertyAccess access;
                bool known = false;
                // On success the current value becomes the default and only the setter is kept. On
                // failure, known separates a registered property whose component is absent, which
                // is skipped, from an unregistered name, which goes on to the plain floats.
                if (AnimatedProperty::Bind(*t->gameObject(), bindings[b].property, access,
                                           known)) {
                    defaults[b] = access.get();
                    properties_.push_back({static_cast<int>(b), std::move(access.set)});
                    continue;
                }
                if (known) continue;  // a clip may animate components this object lacks
            }
            // Also reached for a non-transform property whose path finds no object; its value is
            // still computed and offered to the float sinks.
            floatBindings_.push_back(static_cast<int>(b));
            continue;
        }
        Transform* t = GetBoneTransform(bindings[b].path);
        if (!t) continue;  // a clip may animate bones this object lacks
        auto [it, added] = boneIndex.emplace(t, bones_.size());
        // An empty path is the animator's own object, whose position and rotation ApplyPose
        // handles differently under root motion.
        if (added) bones_.push_back({t, bindings[b].path.empty()});
        BoneTarget& bone = bones_[it->second];
        const int bi = static_cast<int>(b);
        const auto ax = static_cast<size_t>(axis);
        switch (channel) {
            case Channel::Position:
                bone.position[ax] = bi;
                defaults[b] = t->localPosition()[axis];
                break;
            case Channel::Rotation: {
                bone.rotation[ax] = bi;
                const Quaternion& q = t->localRotation();
                defaults[b] = axis == 0 ? q.x : axis == 1 ? q.y : axis == 2 ? q.z : q.w;
                break;
            }
            case Channel::Euler:
                bone.euler[ax] = bi;
                defaults[b] = t->localEulerAngles()[axis];
                break;
            case Channel::Scale:
                bone.scale[ax] = bi;
                defaults[b] = t->localScale()[axis];
                break;
            case Channel::None:
                break;
        }
    }
    runtime_->SetBindingDefaults(std::move(defaults));
}

// ---- update ---------------------------------------------------------------------

void Animator::Update(float deltaTime) {
    if (!runtime_) return;
    // Binding comes before the step so that the runtime has its defaults when it computes the
    // pose. The speed scales the step: at speed 2 a frame of 0.02 s advances the animation by 0.04
    // s.
    EnsureBound();
    runtime_->Update(deltaTime * speed_);
    ApplyPose();
}

void Animator::ApplyPose() {
    if (!runtime_ || !bound_) return;
    const std::vector<float>& pose = runtime_->pose();
    // A negative index marks a component that no curve drives; it takes the fallback, which below
    // is the value the transform already has.
    auto value = [&](int index, float fallback) {
        return index >= 0 ? pose[static_cast<size_t>(index)] : fallback;
    };
    for (const BoneTarget& bone : bones_) {
        Transform* t = bone.transform;
        // With root motion on, position and rotation curves of the animator's own object are not
        // written as absolute values; the runtime's deltas are added after the loop instead. Its
        // scale is still written directly.
        const bool rootMotion = bone.isRoot && applyRootMotion_;
        if (!rootMotion &&
            (bone.position[0] >= 0 || bone.position[1] >= 0 || bone.position[2] >= 0)) {
            // Read first so that undriven axes survive: with only "localPosition.y" animated, x
            // and z are written back unchanged.
            const Vector3 p = t->localPosition();
            t->SetLocalPosition({value(bone.position[0], p.x), value(bone.position[1], p.y),
                                 value(bone.position[2], p.z)});
        }
        if (!rootMotion) {
            // Quaternion curves win: when a bone has both kinds, its Euler curves are ignored. The
            // result is normalized because four separately sampled or blended numbers do not in
            // general form a unit quaternion.
            if (bone.rotation[0] >= 0 || bone.rotation[1] >= 0 || bone.rotation[2] >= 0 ||
                bone.rotation[3] >= 0) {
                const Quaternion q = t->localRotation();
                t->SetLocalRotation(
                    Quaternion(value(bone.rotation[0], q.x), value(bone.rotation[1], q.y),
                               value(bone.rotation[2], q.z), value(bone.rotation[3], q.w))
                        .normalized());
            } else if (bone.euler[0] >= 0 || bone.euler[1] >= 0 || bone.euler[2] >= 0) {
                // Read back only for the axes the clips leave alone.
                const bool allAxes = bone.euler[0] >= 0 && bone.euler[1] >= 0 && bone.euler[2] >= 0;
                const Vector3 e = allAxes ? Vector3() : t->localEulerAngles();
                t->SetLocalRotation(Quaternion::Euler(value(bone.euler[0], e.x),
                                                      value(bone.euler[1], e.y),
                                                      value(bone.euler[2], e.z)));
            }
        }
        if (bone.scale[0] >= 0 || bone.scale[1] >= 0 || bone.scale[2] >= 0) {
            const Vector3 s = t->localScale();
            t->SetLocalScale(
                {value(bone.scale[0], s.x), value(bone.scale[1], s.y), value(bone.scale[2], s.z)});
        }
    }
    if (applyRootMotion_) {
        Transform* t = transform();
        // The position has to come first: the delta is in the object's own frame and is turned by
        // the rotation held before this step's delta is added. For an object turned 90 degrees
        // about y, a delta of (0, 0, 1) moves it along x.
        t->SetLocalPosition(t->localPosition() + t->localRotation() * runtime_->deltaPosition());
        t->SetLocalRotation((t->localRotation() * runtime_->deltaRotation()).normalized());
    }
    for (const PropertyTarget& p : properties_) p.set(pose[static_cast<size_t>(p.binding)]);
    // Sinks are matched by path and property on every call and not at bind time, so one may be
    // added before there is a controller and keeps working after a change of controller. Only
    // plain float bindings are offered: a sink named after a transform channel or a bound
    // component property receives nothing.
    if (!floatSinks_.empty()) {
        const auto& bindings = controller_->bindings();
        for (const FloatSink& s : floatSinks_)
            for (int b : floatBindings_)
                if (bindings[static_cast<size_t>(b)].path == s.path &&
                    bindings[static_cast<size_t>(b)].property == s.property)
                    s.sink(pose[static_cast<size_t>(b)]);
    }
}

Vector3 Animator::deltaPosition() const {
    return runtime_ ? runtime_->deltaPosition() : Vector3::zero();
}

Quaternion Animator::deltaRotation() const {
    return runtime_ ? runtime_->deltaRotation() : Quaternion::identity();
}

Transform* Animator::GetBoneTransform(std::string_view path) const {
    Transform* root = transform();
    if (!root) return nullptr;
    // Paths are relative to the animator's object, and the empty path means that object itself.
    return path.empty() ? root : root->Find(path);
}

bool Animator::TryGetAnimatedFloat(std::string_view path, std::string_view property,
                                   float& value) const {
    // Any binding can be read this way, transform channels included, since its place in the list
    // is also its place in the pose. On false, value is left untouched.
    if (!runtime_) return false;
    const auto& bindings = controller_->bindings();
    for (size_t b = 0; b < bindings.size(); ++b) {
        if (bindings[b].path == path && bindings[b].property == property) {
            value = runtime_->pose()[b];
            return true;
        }
    }
    return false;
}

void Animator::BindFloatProperty(std::string path, std::string property,
                                 std::function<void(float)> sink) {
    // An empty function would throw when ApplyPose calls it. Sinks add up: a second one for the
    // same property does not replace the first.
    if (!sink) return;
    floatSinks_.push_back({std::move(path), std::move(property), std::move(sink)});
}

// ---- listener -------------------------------------------------------------------

void Animator::CallBehaviours(Callback which, int layer, int state, const AnimatorStateInfo& info) {
    if (static_cast<size_t>(layer) >= behaviours_.size()) return;
    // A copy: a behaviour may swap the controller.
    const auto list = behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(state)];
    for (const auto& b : list) {
        // Caught per behaviour, so one that throws does not keep the rest of the list from
        // running. Only exceptions derived from std::exception stop here.
        try {
            switch (which) {
                case Callback::Enter:
                    b->OnStateEnter(*this, info, layer);
                    break;
                case Callback::Update:
                    b->OnStateUpdate(*this, info, layer);
                    break;
                case Callback::Exit:
                    b->OnStateExit(*this, info, layer);
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void Animator::OnStateEnter(int layer, int state, const AnimatorStateInfo& info) {
    CallBehaviours(Callback::Enter, layer, state, info);
}
void Animator::OnStateUpdate(int layer, int state, const AnimatorStateInfo& info) {
    CallBehaviours(Callback::Update, layer, state, info);
}
void Animator::OnStateExit(int layer, int state, const AnimatorStateInfo& info) {
    CallBehaviours(Callback::Exit, layer, state, info);
}

void Animator::OnAnimationEvent(const AnimationEvent& event) {
    GameObject* go = gameObject();
    if (!go) return;
    bool handled = false;
    for (auto* receiver : go->GetComponents<AnimationEventReceiver>()) {
        try {
            // The call stands left of the || on purpose: the other way round, the first receiver
            // to handle the event would keep the later ones from being called.
            handled = receiver->HandleAnimationEvent(event) || handled;
        } catch (const std::exception& e) {
            // A handler that threw did exist, so the warning about a missing receiver would
            // mislead.
            handled = true;
            Debug::LogException(e);
        }
    }
    if (!handled)
        WarnOnce("event:" + event.functionName,
                 "AnimationEvent '" + event.functionName + "' on animation '" +
                     (event.clip ? event.clip->name : std::string()) + "' of object '" + name() +
                     "' has no receiver");
}

// ---- parameters -----------------------------------------------------------------

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // insert reports whether the key is new, so a mistake repeated every frame logs one line per
    // animator. Two mistakes that should both be reported need different keys.
    if (warned_.insert(key).second) Debug::LogWarning(text);
}

bool Animator::Ready(const char* what) const {
    // A controller named in the object's data loads on first use, so calls on
    // an object that has not woken yet (an inactive prefab copy) still work.
    if (!runtime_ && !controllerName_.empty() && !loadTried_) {
        // Const getters may be the first use of the animator, so the load has to go through a
        // cast.
        auto* self = const_cast<Animator*>(this);
        self->loadTried_ = true;
        self->SetController(std::string(controllerName_));
    }
    if (runtime_) return true;
    WarnOnce("no-controller", std::string("Animator.") + what + " on '" + name() +
                                  "': the animator has no controller");
    return false;
}

int Animator::Resolve(int index, std::string_view label, PT type, const char* what) const {
    // Turns a lookup result into an index the runtime can use, or into -1 after a warning. On -1
    // the getters return 0 or false and the setters do nothing.
    if (index < 0) {
        WarnOnce("param:" + std::string(label), std::string("Animator.") + what + " on '" + name() +
                                                    "': parameter " + std::string(label) +
                                                    " does not exist");
        return -1;
    }
    const PT actual = controller_->parameters()[static_cast<size_t>(index)].type;
    // Triggers and bools share storage and the Bool calls.
    const bool ok = actual == type || (type == PT::Bool && actual == PT::Trigger);
    // The allowance is one-way: SetBool works on a trigger, but SetTrigger on a plain bool is
    // refused with a warning.
    if (!ok) {
        // The call's name is part of the key, so GetFloat and SetFloat on the same wrongly typed
        // parameter each get their own warning.
        WarnOnce("type:" + std::string(label) + what,
                 std::string("Animator.") + what + " on '" + name() + "': parameter " +
                     std::string(label) + " is a " + TypeName(actual) + ", not a " +
                     TypeName(type));
        return -1;
    }
    return index;
}

int Animator::Param(std::string_view paramName, PT type, const char* what) const {
    // Must come first, as it may load the controller that the lookup below uses.
    if (!Ready(what)) return -1;
    return Resolve(controller_->FindParameter(paramName), "\"" + std::string(paramName) + "\"",
                   type, what);
}

int Animator::Param(int id, PT type, const char* what) const {
    if (!Ready(what)) return -1;
    return Resolve(controller_->FindParameterByHash(id), "with hash " + std::to_string(id), type,
                   what);
}

float Animator::GetFloat(std::string_view n) const {
    // An index of 0 or more also means that the runtime exists, so the accessors need no null
    // check of their own.
    const int i = Param(n, PT::Float, "GetFloat");
    return i >= 0 ? runtime_->GetFloat(i) : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int i = Param(id, PT::Float, "GetFloat");
    return i >= 0 ? runtime_->GetFloat(i) : 0.0f;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (const int i = Param(n, PT::Float, "SetFloat"); i >= 0) runtime_->SetFloat(i, value);
}
void Animator::SetFloat(int id, float value) {
    if (const int i = Param(id, PT::Float, "SetFloat"); i >= 0) runtime_->SetFloat(i, value);
}
int Animator::GetInteger(std::string_view n) const {
    const int i = Param(n, PT::Int, "GetInteger");
    return i >= 0 ? runtime_->GetInteger(i) : 0;
}
int Animator::GetInteger(int id) const {
    const int i = Param(id, PT::Int, "GetInteger");
    return i >= 0 ? runtime_->GetInteger(i) : 0;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (const int i = Param(n, PT::Int, "SetInteger"); i >= 0) runtime_->SetInteger(i, value);
}
void Animator::SetInteger(int id, int value) {
    if (const int i = Param(id, PT::Int, "SetInteger"); i >= 0) runtime_->SetInteger(i, value);
}
bool Animator::GetBool(std::string_view n) const {
    const int i = Param(n, PT::Bool, "GetBool");
    return i >= 0 && runtime_->GetBool(i);
}
bool Animator::GetBool(int id) const {
    const int i = Param(id, PT::Bool, "GetBool");
    return i >= 0 && runtime_->GetBool(i);
}
void Animator::SetBool(std::string_view n, bool value) {
    if (const int i = Param(n, PT::Bool, "SetBool"); i >= 0) runtime_->SetBool(i, value);
}
void Animator::SetBool(int id, bool value) {
    if (const int i = Param(id, PT::Bool, "SetBool"); i >= 0) runtime_->SetBool(i, value);
}
void Animator::SetTrigger(std::string_view n) {
    // A trigger is stored as a bool: it is raised here and can be lowered again with ResetTrigger.
    if (const int i = Param(n, PT::Trigger, "SetTrigger"); i >= 0) runtime_->SetBool(i, true);
}
void Animator::SetTrigger(int id) {
    if (const int i = Param(id, PT::Trigger, "SetTrigger"); i >= 0) runtime_->SetBool(i, true);
}
void Animator::ResetTrigger(std::string_view n) {
    if (!Ready("ResetTrigger")) return;
    const int i = controller_->FindParameter(n);
    if (i < 0) {
        // Called only for its warning that the parameter does not exist; the result is not needed.
        Resolve(i, "\"" + std::string(n) + "\"", PT::Trigger, "ResetTrigger");
        return;
    }
    // A parameter of another type is left alone without a warning, unlike in SetTrigger.
    if (controller_->parameters()[static_cast<size_t>(i)].type == PT::Trigger)
        runtime_->SetBool(i, false);
}
void Animator::ResetTrigger(int id) {
    if (!Ready("ResetTrigger")) return;
    const int i = controller_->FindParameterByHash(id);
    if (i < 0) {
        Resolve(i, "with hash " + std::to_string(id), PT::Trigger, "ResetTrigger");
        return;
    }
    if (controller_->parameters()[static_cast<size_t>(i)].type == PT::Trigger)
        runtime_->SetBool(i, false);
}

bool Animator::IsParameterControlledByCurve(std::string_view n) const {
    // Tests the runtime directly and not through Ready, so this query neither loads a controller
    // nor warns.
    if (!runtime_) return false;
    const int i = controller_->FindParameter(n);
    return i >= 0 && runtime_->IsParameterControlledByCurve(i);
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters().size()) : 0;
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    // Returns a copy, so editing the list does not change the controller.
    return controller_ ? controller_->parameters() : std::vector<AnimatorControllerParameter>{};
}

// ---- layers and states ------------------------------------------------------------

int Animator::layerCount() const {
    return runtime_ ? runtime_->layerCount() : 0;
}

std::string Animator::GetLayerName(int layerIndex) const {
    // layerCount() is 0 without a runtime, so the range test here and in the methods below also
    // covers the missing controller.
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return controller_->layers()[static_cast<size_t>(layerIndex)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers()[static_cast<size_t>(i)].name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    // The base layer reports full weight, whatever SetLayerWeight passed on for it.
    return layerIndex == 0 ? 1.0f : runtime_->GetLayerWeight(layerIndex);
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    // Logged on every call, not once, and also when there is no controller, since no index is in
    // range then.
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        Debug::LogError("Animator.SetLayerWeight on '" + name() + "': layer index " +
                        std::to_string(layerIndex) + " is out of range");
        return;
    }
    runtime_->SetLayerWeight(layerIndex, weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    // A default-constructed info stands for a layer that does not exist.
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return runtime_->GetCurrentStateInfo(layerIndex);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return runtime_->GetNextStateInfo(layerIndex);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return runtime_->GetTransitionInfo(layerIndex);
}

bool Animator::IsInTransition(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < layerCount() && runtime_->IsInTransition(layerIndex);
}

bool Animator::HasState(int layerIndex, int stateId) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return false;
    return controller_->layers()[static_cast<size_t>(layerIndex)].FindStateByHash(stateId) >= 0;
}

bool Animator::FindState(std::string_view stateName, int hash, int layer, int& outLayer,
                         int& outState, const char* what) const {
    // Looks up by name, or by hash when the name is empty. Overloads that take a name must
    // therefore turn away an empty one first, or it would become a search for hash 0. The outputs
    // are written only on success.
    if (!Ready(what)) return false;
    const auto& layers = controller_->layers();
    // A negative layer searches them all from the base layer up, and the first match wins: with
    // three layers the range is 0 to 2, while layer 1 gives 1 to 1.
    const int from = layer < 0 ? 0 : layer;
    const int to = layer < 0 ? layerCount() - 1 : layer;
    // Checked before the loop, which would otherwise index past the end of the layers.
    if (layer >= layerCount()) {
        Debug::LogError(std::string("Animator.") + what + " on '" + name() + "': layer index " +
                        std::to_string(layer) + " is out of range");
        return false;
    }
    for (int l = from; l <= to; ++l) {
        const auto& def = layers[static_cast<size_t>(l)];
        const int s = stateName.empty() ? def.FindStateByHash(hash) : def.FindState(stateName);
        if (s >= 0) {
            outLayer = l;
            outState = s;
            return true;
        }
    }
    const std::string label = stateName.empty() ? "with hash " + std::to_string(hash)
                                                : "\"" + std::string(stateName) + "\"";
    WarnOnce("state:" + label, std::string("Animator.") + what + " on '" + name() + "': state " +
                                   label + " could not be found");
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (stateName.empty()) {
        WarnOnce("state:\"\"", "Animator.Play on '" + name() + "': empty state name");
        return;
    }
    if (FindState(stateName, 0, layer, l, s, "Play")) runtime_->Play(l, s, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (FindState({}, stateNameHash, layer, l, s, "Play")) runtime_->Play(l, s, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int l = 0, s = 0;
    // An empty name returns without the warning that Play gives.
    if (stateName.empty() || !FindState(stateName, 0, layer, l, s, "CrossFade")) return;
    // The duration is a fraction of the current state's length on the layer where the target was
    // found: 0.25 of a 2 s state makes a fade of 0.5 s. The length is read before CrossFade is
    // called, while the state being left is still the current one.
    const float length = runtime_->GetCurrentStateInfo(l).length;
    runtime_->CrossFade(l, s, normalizedTransitionDuration * length, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int l = 0, s = 0;
    if (!FindState({}, stateNameHash, layer, l, s, "CrossFade")) return;
    const float length = runtime_->GetCurrentStateInfo(l).length;
    runtime_->CrossFade(l, s, normalizedTransitionDuration * length, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                                    int layer, float normalizedTimeOffset) {
    int l = 0, s = 0;
    if (stateName.empty() || !FindState(stateName, 0, layer, l, s, "CrossFadeInFixedTime")) return;
    // The runtime takes the fade time in seconds, so the duration is passed on unscaled; the
    // offset remains normalized.
    runtime_->CrossFade(l, s, fixedTransitionDuration, normalizedTimeOffset);
}

}  // namespace engine
