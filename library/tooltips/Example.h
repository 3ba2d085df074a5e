#pragma once
// The tooltips' sample: on start it shows four tooltips around `target1`
// (right, above, left, below) and one below `target2` at an off-centre pivot,
// all from the "default" template.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Module::General::TooltipSamples {

class Example : public engine::MonoBehaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("target1", target1);
        v("target2", target2);
    }

    engine::Ref<engine::RectTransform> target1;
    engine::Ref<engine::RectTransform> target2;
};

}  // namespace Module::General::TooltipSamples
