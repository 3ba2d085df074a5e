#pragma once
// SprintScalerController: a decorative bounce. When a fighter's main body
// enters its trigger, the spring object's local scale is set back to what it
// was at the first activation and shaken again; anything else entering does
// nothing. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Brawnex::World {

class SprintScalerController final : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override { tween.Kill(); }

    const engine::Vector3& BaseScale() const { return baseScale; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("springObject", springObject);
        v("scaleStrenght", scaleStrenght);
        v("duration", duration);
        v("vibrato", vibrato);
        v("randomness", randomness);
        v("fadeOut", fadeOut);
    }

    engine::Ref<engine::Transform> springObject;
    engine::Vector3 scaleStrenght{0.2f, 0.4f, 0.2f};
    float duration = 0.5f;  // s
    int vibrato = 10;
    float randomness = 90.0f;  // degrees, 0..180
    bool fadeOut = true;

private:
    engine::Vector3 baseScale = engine::Vector3::one();
    engine::Tween tween;
};

}  // namespace Brawnex::World
