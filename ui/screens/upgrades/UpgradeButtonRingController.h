#pragma once
// The upgrade button's ring: a private copy of its image's material, whose
// "_Progress" follows `ringProgress` every frame (the button's animations
// drive it through the animated property
// "UpgradeButtonRingController.ringProgress").

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace Brawnex::UI {

class UpgradeButtonRingController : public engine::MonoBehaviour {
public:
    static constexpr const char* PROGRESS_PARAMETER_NAME = "_Progress";

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("ringPatternImage", ringPatternImage);
        v("ringProgress", ringProgress);
    }

    engine::Ref<engine::Image> ringPatternImage;
    /// 0-1 of the ring drawn; below 0 none.
    float ringProgress = -0.5f;

private:
    std::shared_ptr<engine::Material> ringPatternMaterial;
};

}  // namespace Brawnex::UI
