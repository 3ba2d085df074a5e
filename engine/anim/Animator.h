#pragma once
// The animator component: plays an AnimatorController on its game object.
// Game code sets parameters (walking, punch trigger, movement value), plays
// states by name and reads the current state; each update the animator moves
// its state machine, fires state behaviours and animation events, and writes
// the blended pose into the transforms below it (bones found by path from its
// own object) and into animated float parameters.
//
// When it runs (AnimatorSystem): Normal and UnscaledTime after the scene's
// Update callbacks (scaled / unscaled frame time), AnimatePhysics in every
// physics step after the FixedUpdate callbacks (fixed time), so ragdoll code
// in the physics step reads bones posed at the step's time. Between updates
// the bones keep the last sampled local poses.
//
// Unknown parameter or state names log a warning once per name and are
// ignored; a parameter used with the wrong type likewise. ResetTrigger on a
// parameter that is not a trigger does nothing.

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

class Transform;

enum class AnimatorUpdateMode : int { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

enum class AnimatorCullingMode : int {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2
};

class Animator final : public Behaviour, private IAnimatorListener {
public:
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // ---- controller ------------------------------------------------------------
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    /// Starts the controller afresh (null: no controller).
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    /// Loads animators/<name>.json; false (logged) when it cannot be loaded.
    bool SetController(std::string_view controllerName);
    /// Has a controller to play.
    bool isInitialized() const { return runtime_ != nullptr; }
    /// Finds the bones again and forgets the playing states and parameter values.
    void Rebind();

    // ---- settings --------------------------------------------------------------
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    /// When on, the root's own position and rotation curves move the object
    /// by their change each update instead of being written as they are.
    /// Off (the default): deactivating the object resets the state machine
    /// (default states, default parameter values); disabling only the
    /// component always keeps it, as a pause.
    bool keepAnimatorStateOnDisable() const { return keepAnimatorStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool value) { keepAnimatorStateOnDisable_ = value; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool value) { applyRootMotion_ = value; }
    /// Root motion of the last update (parent space of the animator's object).
    Vector3 deltaPosition() const;
    Quaternion deltaRotation() const;

    // ---- parameters --------------------------------------------------------------
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsParameterControlledByCurve(std::string_view name) const;
    int parameterCount() const;
    std::vector<AnimatorControllerParameter> parameters() const;

    // ---- layers and states -----------------------------------------------------
    int layerCount() const;
    std::string GetLayerName(int layerIndex) const;
    /// -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    /// The base layer always weighs 1; weights are clamped to [0, 1].
    void SetLayerWeight(int layerIndex, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    bool HasState(int layerIndex, int stateId) const;

    /// Switches to the state now (layer -1: the first layer that has it).
    /// Without a time, a state that is already playing goes on, any other
    /// starts at 0. The interrupted states get OnStateExit.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kDefaultTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kDefaultTime);
    /// Blends to the state over a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime);
    /// Blends over `fixedTransitionDuration` seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                              int layer = -1, float normalizedTimeOffset = kDefaultTime);

    /// Advances by `deltaTime` seconds (times speed) and poses the bones now,
    /// whatever the update mode; the animator system calls it each update.
    void Update(float deltaTime);

    // ---- pose ------------------------------------------------------------------
    /// The transform a clip path names ("" = this object), or null.
    Transform* GetBoneTransform(std::string_view path) const;
    /// The last sampled value of an animated float property.
    bool TryGetAnimatedFloat(std::string_view path, std::string_view property, float& value) const;
    /// Calls `sink` with the value of a float property each time it is sampled
    /// (how a component's animated field is driven).
    void BindFloatProperty(std::string path, std::string property, std::function<void(float)> sink);

    // ---- state behaviours ----------------------------------------------------
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("controller", controllerName_);
        v("updateMode", updateMode_);
        v("cullingMode", cullingMode_);
        v("applyRootMotion", applyRootMotion_);
        v("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable_);
    }

protected:
    void OnComponentAwake() override;
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    struct BoneTarget {
        Transform* transform = nullptr;
        bool isRoot = false;
        std::array<int, 3> position{-1, -1, -1};
        std::array<int, 4> rotation{-1, -1, -1, -1};
        std::array<int, 3> euler{-1, -1, -1};
        std::array<int, 3> scale{-1, -1, -1};
    };
    struct PropertyTarget {
        int binding = -1;
        std::function<void(float)> set;
    };
    struct FloatSink {
        std::string path, property;
        std::function<void(float)> sink;
    };

    // IAnimatorListener
    void OnStateEnter(int layer, int state, const AnimatorStateInfo& info) override;
    void OnStateUpdate(int layer, int state, const AnimatorStateInfo& info) override;
    void OnStateExit(int layer, int state, const AnimatorStateInfo& info) override;
    void OnAnimationEvent(const AnimationEvent& event) override;

    enum class Callback { Enter, Update, Exit };
    void CallBehaviours(Callback which, int layer, int state, const AnimatorStateInfo& info);
    void EnsureBound();
    void ApplyPose();
    bool Ready(const char* what) const;
    /// Parameter index for `name`/`id` of `type`; -1 (warned once) otherwise.
    int Param(std::string_view name, AnimatorControllerParameterType type, const char* what) const;
    int Param(int id, AnimatorControllerParameterType type, const char* what) const;
    int Resolve(int index, std::string_view label, AnimatorControllerParameterType type,
                const char* what) const;
    /// (layer, state) for a name or hash; layer -1 searches all layers.
    bool FindState(std::string_view name, int hash, int layer, int& outLayer, int& outState,
                   const char* what) const;
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::string controllerName_;
    std::shared_ptr<AnimatorController> controller_;
    std::unique_ptr<AnimatorRuntime> runtime_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion_ = false;
    bool bound_ = false;
    bool registered_ = false;
    bool loadTried_ = false;
    bool keepAnimatorStateOnDisable_ = false;
    bool resetOnEnable_ = false;

    std::vector<BoneTarget> bones_;
    std::vector<PropertyTarget> properties_;  // component properties (AnimatedProperty.h)
    std::vector<int> floatBindings_;  // the other bindings that are not transform channels
    std::vector<FloatSink> floatSinks_;
    // [layer][state] -> instances
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours_;
    mutable std::set<std::string, std::less<>> warned_;

    friend class AnimatorSystem;
};

}  // namespace engine
