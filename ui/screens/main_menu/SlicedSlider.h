#pragma once
// Fills a sliced bar to a value: it gives its graphic a material of the fill
// shader ("UI/SlicedFill") and each frame tells it the value and the
// graphic's world rectangle (lower-left corner, scale and size), with the
// "HORIZONTAL_FILL" keyword for a bar that fills along x.

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace Brawnex::UI {

class SlicedSlider : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    const std::shared_ptr<engine::Material>& Material() const { return material; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("Value", Value);
        v("shader", shader);
        v("targetGraphics", targetGraphics);
        v("isHorizontalFill", isHorizontalFill);
    }

    /// The fill amount, 0..1.
    float Value = 1.0f;
    /// The fill shader's name.
    std::string shader = "UI/SlicedFill";
    engine::Ref<engine::Graphic> targetGraphics;
    bool isHorizontalFill = true;

private:
    std::shared_ptr<engine::Material> material;
};

}  // namespace Brawnex::UI
