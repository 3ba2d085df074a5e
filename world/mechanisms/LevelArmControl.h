#pragma once
// LevelArmControl: a lever the physics pushes over. Every frame it reads the
// lever's local Euler angles (degrees in [0, 360); see engine/math/Quaternion.h
// for how x reads back past 90) on the watched axes and raises OnArmSetDown
// once per push out of the rest zone, or every frame while down when
// isPermanentActivation is set. Main thread only.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneEvent.h"

namespace Brawnex::World {

class LevelArmControl final : public engine::MonoBehaviour {
public:
    /// Which local angles are watched (flags; X | Z = 9 watches both).
    enum class Axes : std::int32_t { None = 0, X = 1, Y = 4, Z = 8 };

    static constexpr int CIRCLE_DEGREE = 360;

    /// The status starts cleared.
    void Start() override { mechanismActivatationArmsStatus = false; }
    void Update() override;

    engine::Vector3 LocalEulerAngles() const;
    /// In the rest zone on the watched axes; any axes but X, Z or X | Z logs
    /// "Not found mechanism active position type!" and answers false.
    bool IsMechanismInDeactivePosition() const;
    /// `value` lies below leverArmActivateAngle or above 360 minus it.
    bool IsIncorrectAngleValue(float value) const;
    bool MechanismActivatationArmsStatus() const { return mechanismActivatationArmsStatus; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("leverArmTransform", leverArmTransform);
        v("isPermanentActivation", isPermanentActivation);
        v("leverArmActivateAngle", leverArmActivateAngle);
        v("axes", axes);
        v("OnArmSetDown", OnArmSetDown);
    }

    engine::Ref<engine::Transform> leverArmTransform;
    bool isPermanentActivation = false;
    /// The rest zone's half-width (degrees).
    float leverArmActivateAngle = 70.0f;
    Axes axes = Axes::X;
    engine::SceneEvent<> OnArmSetDown;

private:
    bool mechanismActivatationArmsStatus = false;
};

}  // namespace Brawnex::World
