#pragma once
// A context placed in a scene: its sources and targets are objects of the
// scene (or prefabs and settings assets). It registers itself when its object
// wakes and leaves when the object is destroyed; errors of the fill that
// follows reach the engine's callback guard, which logs them.

#include "engine/core/MonoBehaviour.h"
#include "library/autoreferences/SerializedContext.h"

namespace Module::General::AutoReferences {

class SceneReferencesContext : public engine::MonoBehaviour, public SerializedContext {
public:
    ~SceneReferencesContext() override;

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        SerializedContext::Fields(v);
    }
};

}  // namespace Module::General::AutoReferences
