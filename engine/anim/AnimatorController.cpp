/*
 * Builds an AnimatorController out of JSON and answers its lookups. A short-lived reader goes
 * through parameters, inline clips and layers in that order, because layers refer to the first two
 * by name. Names of parameters and destination states become indices along the way, and the
 * reader's checks are what let the runtime use those indices without testing them. The property
 * table is built last, from the clips the states turned out to use. The lookups are linear scans
 * that give the first match or -1.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/json/JsonContext.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

using json = Json;

// ---- AnimatorControllerLayer ------------------------------------------------

int AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string& s = states[i].name;
        if (s == stateName) return static_cast<int>(i);
        // In layer "Base Layer", the full form "Base Layer.Idle" has 10 + 1 + 4 = 15 characters
        // with the dot at index 10. The length is compared first, so the index of the dot is
        // within the string.
        if (stateName.size() == name.size() + 1 + s.size() && stateName.starts_with(name) &&
            stateName[name.size()] == '.' && stateName.ends_with(s))
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorControllerLayer::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

// ---- reading ----------------------------------------------------------------

class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(std::string_view source) : source_(source) {}

    std::shared_ptr<AnimatorController> Read(const json& data) {
        if (!data.is_object()) return Fail("must be a JSON object");
        controller_ = std::make_shared<AnimatorController>();
        auto& c = *controller_;
        c.name = data.value("name", source_);

        for (const auto& p : data.value("parameters", json::array())) {
            AnimatorControllerParameter param;
            param.name = p.value("name", "");
            // FindParameter sees just the parameters stored so far, which is enough to catch the
            // second of two equal names.
            if (param.name.empty() || c.FindParameter(param.name) >= 0)
                return Fail("a parameter needs a unique name");
            if (!ParseEnumValue(p.value("type", json("Float")), param.type))
                return Fail("parameter \"" + param.name + "\" has an unknown type");
            const json def = p.value("default", json());
            // A number fills the float and the int default whatever the type: 2.7 gives 2.7f and
            // 2. Only true or false sets the bool default, so a number leaves that one false.
            if (def.is_number()) {
                param.defaultFloat = def.get<float>();
                param.defaultInt = def.get<int>();
            }
            if (def.is_boolean()) param.defaultBool = def.get<bool>();
            param.nameHash = AnimatorHash(param.name);
            c.parameters_.push_back(std::move(param));
        }

        // Inline clips are held back here and join the controller once a state or blend tree asks
        // for them by name.
        for (const auto& clipData : data.value("clips", json::array())) {
            auto clip = AnimationClip::FromJson(clipData, source_ + " clip");
            if (!clip) return nullptr;
            inlineClips_.push_back(std::move(clip));
        }

        const json layers = data.value("layers", json::array());
        if (!layers.is_array() || layers.empty()) return Fail("needs at least one layer");
        for (const auto& l : layers)
            if (!ReadLayer(l)) return nullptr;
        // Needs the finished clip list, which ReadLayer fills as it resolves states.
        c.BuildBindings();
        return controller_;
    }

private:
    // Accepts an enumerator's name or its number. Casting an arbitrary int is well defined because
    // both enums used here have int as their underlying type; IsDefined then decides, and a
    // refused number leaves `out` as it was.
    template <class E>
    static bool ParseEnumValue(const json& j, E& out) {
        if (j.is_string()) return TryParseEnum(j.get<std::string>(), out);
        if (j.is_number_integer()) {
            const E e = static_cast<E>(j.get<int>());
            if (!IsDefined(e)) return false;
            out = e;
            return true;
        }
        return false;
    }

    // Logs the reason and yields a null that converts to the shared_ptr Read returns. ReadLayer
    // and ReadTransition also call it just for the log, where one bad entry is dropped and loading
    // goes on.
    std::nullptr_t Fail(const std::string& why) {
        Debug::LogError("Animator controller " + source_ + ": " + why);
        return nullptr;
    }
    bool Error(const std::string& why) {
        Fail(why);
        return false;
    }

    // An inline clip comes before a loaded one of the same name. Clips already in use are searched
    // next, so a second state with the same clip shares it instead of loading again.
    std::shared_ptr<AnimationClip> FindClip(const std::string& clipName) {
        for (const auto& clip : inlineClips_)
            if (clip->name == clipName) return Use(clip);
        for (const auto& clip : controller_->clips_)
            if (clip->name == clipName) return clip;
        auto clip = AnimationClip::Load(clipName);
        return clip ? Use(clip) : nullptr;
    }
    std::shared_ptr<AnimationClip> Use(const std::shared_ptr<AnimationClip>& clip) {
        auto& clips = controller_->clips_;
        if (std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
        return clip;
    }

    // Builds the layer in a local and hands it to the controller only when complete. States are
    // read in full first; transitions follow in a second pass over the same JSON.
    bool ReadLayer(const json& l) {
        AnimatorControllerLayer layer;
        layer.name = l.value("name", controller_->layers_.empty() ? "Base Layer" : "");
        if (layer.name.empty()) return Error("a layer needs a name");
        layer.defaultWeight = l.value("weight", 1.0f);
        for (const auto& s : l.value("states", json::array())) {
            AnimatorState state;
            state.name = s.value("name", "");
            // FindState also knows the full form, so after "Idle" in "Base Layer" a state called
            // "Base Layer.Idle" is refused as a duplicate.
            if (state.name.empty() || layer.FindState(state.name) >= 0)
                return Error("a state of layer \"" + layer.name + "\" needs a unique name");
            state.tag = s.value("tag", "");
            state.speed = s.value("speed", 1.0f);
            state.cycleOffset = s.value("cycleOffset", 0.0f);
            state.speedParameter = s.value("speedParameter", "");
            if (!state.speedParameter.empty()) {
                state.speedParameterIndex = FloatParameter(state.speedParameter);
                if (state.speedParameterIndex < 0)
                    return Error("state \"" + state.name + "\": speed parameter \"" +
                                 state.speedParameter + "\" is not a float parameter");
            }
            if (s.contains("clip")) {
                const std::string clipName = s["clip"].get<std::string>();
                state.motion = FindClip(clipName);
                // A missing clip is logged but not fatal: the state stays, and if it has no blend
                // tree either, the runtime gives it a length of 1. A missing clip in a blend tree
                // does fail the load.
                if (!state.motion)
                    Fail("state \"" + state.name + "\": clip \"" + clipName + "\" not found");
            }
            // If a state has both a clip and a tree, the runtime plays the clip and ignores the
            // tree.
            if (s.contains("blendTree") && !ReadBlendTree(s["blendTree"], state)) return false;
            for (const auto& b : s.value("behaviours", json::array())) {
                StateBehaviourDesc desc;
                if (b.is_string()) {
                    desc.typeName = b.get<std::string>();
                } else {
                    desc.typeName = b.value("type", "");
                    desc.fields = b.value("fields", json::object());
                }
                if (desc.typeName.empty())
                    return Error("state \"" + state.name + "\": a behaviour needs a type");
                state.behaviours.push_back(std::move(desc));
            }
            state.nameHash = AnimatorHash(state.name);
            state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
            state.tagHash = AnimatorHash(state.tag);
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) return Error("layer \"" + layer.name + "\" has no states");

        // Transitions after all states exist, so they may point forwards.
        const json states = l.value("states", json::array());
        // Index i means the same state in the JSON and in layer.states, since each entry either
        // added one state or ended the read.
        for (size_t i = 0; i < layer.states.size(); ++i)
            for (const auto& t : states[i].value("transitions", json::array()))
                ReadTransition(t, layer, layer.states[i].name, layer.states[i].transitions);
        for (const auto& t : l.value("anyStateTransitions", json::array()))
            ReadTransition(t, layer, "Any State", layer.anyStateTransitions);

        const std::string def = l.value("defaultState", layer.states.front().name);
        layer.defaultState = layer.FindState(def);
        if (layer.defaultState < 0)
            return Error("layer \"" + layer.name + "\": default state \"" + def + "\" not found");
        controller_->layers_.push_back(std::move(layer));
        return true;
    }

    int FloatParameter(const std::string& name) const {
        const int index = controller_->FindParameter(name);
        if (index < 0) return -1;
        return controller_->parameters_[static_cast<size_t>(index)].type ==
                       AnimatorControllerParameterType::Float
                   ? index
                   : -1;
    }

    bool ReadBlendTree(const json& b, AnimatorState& state) {
        auto tree = std::make_shared<BlendTree1D>();
        tree->parameter = b.value("parameter", "");
        tree->parameterIndex = FloatParameter(tree->parameter);
        if (tree->parameterIndex < 0)
            return Error("state \"" + state.name + "\": blend parameter \"" + tree->parameter +
                         "\" is not a float parameter");
        for (const auto& c : b.value("children", json::array())) {
            BlendTreeChild child;
            const std::string clipName = c.value("clip", "");
            child.clip = FindClip(clipName);
            if (!child.clip)
                return Error("state \"" + state.name + "\": clip \"" + clipName + "\" not found");
            child.threshold = c.value("threshold", 0.0f);
            child.timeScale = c.value("timeScale", 1.0f);
            tree->children.push_back(std::move(child));
        }
        // The runtime takes the first and last child without checking, so an empty tree must not
        // get through.
        if (tree->children.empty())
            return Error("state \"" + state.name + "\": blend tree has no children");
        // Motions looks for neighbouring thresholds and needs them ascending. The stable sort
        // keeps children with equal thresholds in file order.
        std::stable_sort(tree->children.begin(), tree->children.end(),
                         [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
        state.blendTree = std::move(tree);
        return true;
    }

    void ReadTransition(const json& t, const AnimatorControllerLayer& layer,
                        const std::string& from, std::vector<AnimatorStateTransition>& out) {
        // A fault here drops this one transition and not the layer: the function returns before
        // the push at the end, and the caller is not told.
        AnimatorStateTransition tr;
        tr.destinationState = t.value("to", t.value("destination", ""));
        tr.destination = layer.FindState(tr.destinationState);
        const std::string where = "transition " + from + " -> " + tr.destinationState;
        if (tr.destination < 0) {
            Fail(where + ": destination state not found");
            return;
        }
        tr.hasExitTime = t.value("hasExitTime", t.contains("exitTime"));
        tr.exitTime = t.value("exitTime", 0.75f);
        tr.duration = std::max(0.0f, t.value("duration", 0.0f));
        tr.hasFixedDuration = t.value("fixedDuration", true);
        tr.offset = t.value("offset", 0.0f);
        tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
        for (const auto& c : t.value("conditions", json::array())) {
            AnimatorCondition cond;
            cond.parameter = c.value("parameter", "");
            cond.threshold = c.value("threshold", 0.0f);
            cond.parameterIndex = controller_->FindParameter(cond.parameter);
            if (cond.parameterIndex < 0) {
                Fail(where + ": parameter \"" + cond.parameter + "\" not found");
                return;
            }
            if (!ParseEnumValue(c.value("mode", json("If")), cond.mode)) {
                Fail(where + ": unknown condition mode");
                return;
            }
            using T = AnimatorControllerParameterType;
            using M = AnimatorConditionMode;
            const T type = controller_->parameters_[static_cast<size_t>(cond.parameterIndex)].type;
            // If and IfNot read the bool slot, which triggers share; Greater and Less compare as
            // float; Equals and NotEqual compare the int slot. So Equals on a Float is refused, as
            // the runtime would look at a slot that a Float does not use.
            const bool fits = (cond.mode == M::If || cond.mode == M::IfNot)
                                  ? (type == T::Bool || type == T::Trigger)
                              : (cond.mode == M::Greater || cond.mode == M::Less)
                                  ? (type == T::Float || type == T::Int)
                                  : type == T::Int;
            if (!fits) {
                Fail(where + ": mode " + EnumName(cond.mode) + " cannot test " + EnumName(type) +
                     " parameter \"" + cond.parameter + "\"");
                return;
            }
            tr.conditions.push_back(std::move(cond));
        }
        // With nothing to wait for, the runtime would find such a transition met on its first
        // check and leave the state at once.
        if (tr.conditions.empty() && !tr.hasExitTime) {
            Debug::LogWarning("Animator controller " + source_ + ": " + where +
                              " has neither an exit time nor a condition and is ignored");
            return;
        }
        out.push_back(std::move(tr));
    }

    std::string source_;
    std::shared_ptr<AnimatorController> controller_;
    std::vector<std::shared_ptr<AnimationClip>> inlineClips_;
};

// ---- AnimatorController -----------------------------------------------------

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& data,
                                                                 std::string_view source) {
    // JSON access throws on a wrong type, such as "speed": "fast" where a float is asked for.
    // Catching it here turns it into a logged null like the reader's own failures, and the
    // half-built controller is freed.
    try {
        return AnimatorControllerReader(source).Read(data);
    } catch (const json::exception& e) {
        Debug::LogError("Animator controller " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view name) {
    if (Engine* engine = Engine::Current())
        return engine->Service<AnimationAssets>().Controller(name);
    return AnimationAssets::ReadController(name);
}

int AnimatorController::FindParameter(std::string_view paramName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == paramName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterByHash(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// Gives each distinct path and property pair one slot, and maps each clip's curves to slots. If
// one clip animates x and y and the next y and z, the slots are x, y, z and the clips map to {0,
// 1} and {1, 2}. The runtime sizes its pose arrays by this list.
void AnimatorController::BuildBindings() {
    bindings_.clear();
    curveBindings_.clear();
    for (const auto& clip : clips_) {
        std::vector<int> indices;
        for (const auto& curve : clip->curves()) {
            int index = -1;
            for (size_t i = 0; i < bindings_.size(); ++i)
                if (bindings_[i].path == curve.path && bindings_[i].property == curve.property)
                    index = static_cast<int>(i);
            if (index < 0) {
                index = static_cast<int>(bindings_.size());
                bindings_.push_back({curve.path, curve.property});
            }
            indices.push_back(index);
        }
        // The raw pointer stays a valid key because clips_ holds a share in the clip.
        curveBindings_[clip.get()] = std::move(indices);
    }
}

const std::vector<int>& AnimatorController::CurveBindings(const AnimationClip& clip) const {
    static const std::vector<int> kNone;
    auto it = curveBindings_.find(&clip);
    return it == curveBindings_.end() ? kNone : it->second;
}

}  // namespace engine
