#pragma once
// AnimatedLimb: on a ragdoll limb, makes it follow its twin in the animated
// skeleton (`targetLimb`). By copy mode it drives the limb's joint towards the
// twin's local rotation (JointMode), copies the twin's local or world pose onto
// the limb (TransformMode, WorldTransformMode), or eases the joint's target
// rotation towards the twin's world rotation (JointLerp) or towards a fixed
// `neededRotation` (TransformToNeededPosition) by frame time x `power`.
//
// The fighter's CharacterBodyPartsControl calls OnStart once and then
// OnUpdate, OnFixedUpdate and OnLateUpdate each frame, physics step and late
// frame; a limb copies in the one callback its `updateMode` selects. A limb
// outside a body parts control sets `shouldSelfUpdate` and copies from its
// own physics step. A limb without a target never moves by itself.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex::Characters {

class AnimatedLimb final : public engine::MonoBehaviour {
public:
    /// Which callback runs the copy step.
    enum class UpdateMode : std::uint8_t { None = 0, Update = 1, FixedUpdate = 2, LateUpdate = 3 };

    enum class CopyMode : std::uint8_t {
        None = 0,
        JointMode = 1,
        TransformMode = 2,
        WorldTransformMode = 3,
        JointLerp = 4,
        TransformToNeededPosition = 5,
    };

    /// Enables or disables the component.
    void SetStatus(bool status) { SetEnabled(status); }
    bool IsComponentEnabled() const { return enabled(); }
    bool IsCanUpdate() const { return isEnabled && enabled(); }
    /// Off: the limb stops copying while the component stays enabled.
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }
    /// `mode`, or None when no target is assigned.
    void SetCopyMode(CopyMode mode);
    CopyMode GetCopyMode() const { return copyMode; }

    /// Caches the own joint and the starting local rotation.
    void OnStart();
    void OnUpdate();
    void OnFixedUpdate();
    void OnLateUpdate();

    UpdateMode updateMode = UpdateMode::FixedUpdate;
    CopyMode copyMode = CopyMode::JointMode;
    engine::Ref<engine::Transform> targetLimb;
    float power = 0;
    /// A quaternion (x, y, z, w).
    engine::Vector4 neededRotation;
    bool isDebug = false;
    bool shouldSelfUpdate = false;
    engine::Ref<engine::ConfigurableJoint> configurableJoint;
    engine::Quaternion initialRotation;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("updateMode", updateMode);
        v("copyMode", copyMode);
        v("targetLimb", targetLimb);
        v("power", power);
        v("neededRotation", neededRotation);
        v("isDebug", isDebug);
        v("shouldSelfUpdate", shouldSelfUpdate);
    }

    void FixedUpdate() override;
    void OnDisable() override;

private:
    bool isEnabled = true;

    void RunIf(UpdateMode mode);
    void CopyLimb();
};

}  // namespace Brawnex::Characters
