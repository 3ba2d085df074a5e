#pragma once
// The settings asset that lists the project's reference maps, for the editor
// tooling; nothing at run time reads it.

#include "engine/scene/AssetRef.h"
#include "library/autoreferences/ReferencesMap.h"
#include "library/containers/ScriptableList.h"
#include "library/singletons/ScriptableSingleton.h"

namespace Module::General::AutoReferences {

class ReferencesMapContainer : public ScriptableSingleton<ReferencesMapContainer> {
public:
    static constexpr const char* DEFAULT_NAME = "DefaultReferencesMap";

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("maps", maps);
    }

    ScriptableList<engine::AssetRef<ReferencesMap>> maps;
};

}  // namespace Module::General::AutoReferences
