#pragma once
// ArrowGrabEffectController: the arrow under the player's fighter that fills
// up while a grabbed fighter's throw charges. The grab pick-up components show
// it for the player's fighter and set its progress (0..1), which the arrow's
// own copy of its material displays in one float property. Every frame it
// keeps the height it started at above `sampleYPositionTarget` and the tilt
// it started with, while turning with the fighter. On the fighter template;
// main thread only.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Brawnex::Characters {

class ArrowGrabEffectController : public engine::MonoBehaviour {
public:
    float Progress() const { return progress; }
    /// Writes `bottomBound` + |`topBound` - `bottomBound`| x value into the
    /// material's progress property.
    void SetProgress(float value);
    bool IsEnabled() const { return isEnabled; }
    /// Shows or hides the arrow's visual root.
    void SetIsEnabled(bool value);

    /// The arrow's own material (a copy of `effectMaterial`); null before
    /// Start or without one.
    engine::Material* CreatedMaterial() const { return createdMaterial.get(); }

    /// Makes the material copy, measures the height above the sampled point
    /// and the start pose, and hides the arrow.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("grabArrowVisualRoot", grabArrowVisualRoot);
        v("arrowSpriteRenderer", arrowSpriteRenderer);
        v("shaderProgressPropertyName", shaderProgressPropertyName);
        v("effectMaterial", effectMaterial);
        v("bottomBound", bottomBound);
        v("topBound", topBound);
        v("sampleYPositionTarget", sampleYPositionTarget);
    }

    engine::Ref<engine::GameObject> grabArrowVisualRoot;
    engine::Ref<engine::SpriteRenderer> arrowSpriteRenderer;
    std::string shaderProgressPropertyName = "_Progress";
    std::shared_ptr<engine::Material> effectMaterial;
    float bottomBound = 0;
    float topBound = 1;
    engine::Ref<engine::Transform> sampleYPositionTarget;

private:
    float heightOffset = 0;
    float progress = 0;
    bool isEnabled = false;
    float startEulerAnglesX = 0;
    engine::Vector3 startLocalPosition;
    engine::Vector3 startLocalEulerAngles;
    std::shared_ptr<engine::Material> createdMaterial;
};

}  // namespace Brawnex::Characters
