#pragma once
// The fighter's visual parts, set on the template: the skinned mesh the skins
// dress.

#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Brawnex::Characters {

struct CharacterVisualData {
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const { return skinnedMeshRenderer.get(); }

    template <class V>
    void Fields(V& v) {
        v("skinnedMeshRenderer", skinnedMeshRenderer);
    }
};

}  // namespace Brawnex::Characters
