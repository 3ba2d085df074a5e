#pragma once
// The tutorials the TutorialController launches, in launch order, by asset
// name. Filled in the editor; empty by default.

#include <vector>

#include "engine/scene/AssetRefCodec.h"
#include "library/singletons/ScriptableSingleton.h"
#include "library/tutorial/TutorialBehavior.h"

namespace Module::General {

class TutorialSettings : public ScriptableSingleton<TutorialSettings> {
public:
    std::vector<engine::AssetRef<TutorialBehavior>> behaviors;

    const std::vector<engine::AssetRef<TutorialBehavior>>& Behaviors() const { return behaviors; }

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("behaviors", behaviors);
    }
};

}  // namespace Module::General
