#pragma once
// Keeps the fighter preview from drifting sideways: the preview's local x is
// taken when this starts and set back every frame (y and z stay free).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex {

class FighterPreviewPosition : public engine::MonoBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("fighterPreviewRectTransform", fighterPreviewRectTransform);
    }

    engine::Ref<engine::RectTransform> fighterPreviewRectTransform;

protected:
    void Start() override {
        if (engine::RectTransform* rect = fighterPreviewRectTransform.get())
            startLocalX = rect->transform()->localPosition().x;
    }
    void Update() override {
        engine::RectTransform* rect = fighterPreviewRectTransform.get();
        if (!rect) return;
        engine::Vector3 p = rect->transform()->localPosition();
        p.x = startLocalX;
        rect->transform()->SetLocalPosition(p);
    }

private:
    float startLocalX = 0.0f;
};

}  // namespace Brawnex
