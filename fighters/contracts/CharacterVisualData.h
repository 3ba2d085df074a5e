#pragma once
// The fighter's visual parts, set on the template: the skinned mesh the skins
// dress and the grab arrow under the fighter. The arrow's type is the
// fighters' own scene component (fighters/visuals/ArrowGrabEffectController.h),
// which code that reads the arrow includes.

#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Brawnex::Characters {

class ArrowGrabEffectController;

struct CharacterVisualData {
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<Characters::ArrowGrabEffectController> arrowGrabEffectController;

    engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const { return skinnedMeshRenderer.get(); }
    /// Null when the template has none.
    Characters::ArrowGrabEffectController* ArrowGrabEffectController() const {
        return arrowGrabEffectController.get();
    }

    template <class V>
    void Fields(V& v) {
        v("skinnedMeshRenderer", skinnedMeshRenderer);
        v("arrowGrabEffectController", arrowGrabEffectController);
    }
};

}  // namespace Brawnex::Characters
