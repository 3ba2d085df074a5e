#pragma once
// A context placed in a scene: its sources and targets are objects of the
// scene (or prefabs and settings assets). It registers itself when its object
// wakes and leaves when the object is destroyed; errors of the fill that
// follows reach the engine's callback guard, which logs them.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "library/autoreferences/IContext.h"
#include "library/autoreferences/SerializedSource.h"
#include "library/autoreferences/SerializedTarget.h"

namespace Module::General::AutoReferences {

class SceneReferencesContext : public engine::MonoBehaviour, public IContext {
public:
    ~SceneReferencesContext() override;

    std::vector<SourceData> GetSourcesData() override;
    std::vector<TargetData> GetTargetsData() override;

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("sources", sources);
        v("targets", targets);
    }

    std::vector<SerializedSource> sources;
    std::vector<SerializedTarget> targets;
};

}  // namespace Module::General::AutoReferences
