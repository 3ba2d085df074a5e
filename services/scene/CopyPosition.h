#pragma once
// Follows another object: every frame this object's world position becomes
// sourceTransform's.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex {

class CopyPosition : public engine::MonoBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("sourceTransform", sourceTransform);
    }

    engine::Ref<engine::Transform> sourceTransform;

protected:
    void Update() override {
        if (engine::Transform* source = sourceTransform.get())
            transform()->SetPosition(source->position());
    }
};

}  // namespace Brawnex
