#pragma once
// Placed in a scene to give Tooltips the container new tooltips are made
// under (and the UI camera, which positioning does not need).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Module::General {

class TooltipHandler : public engine::MonoBehaviour {
public:
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("tooltipParentContainer", tooltipParentContainer);
        v("customUICamera", customUICamera);
    }

    engine::Ref<engine::RectTransform> tooltipParentContainer;
    engine::Ref<engine::Camera> customUICamera;
};

}  // namespace Module::General
