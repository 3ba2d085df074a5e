#pragma once
// Base of the scene behaviours that install bindings: a scene's SceneContext
// lists them and runs their InstallBindings, in order, when it builds its
// container (after injecting each installer, so an installer may have inject
// methods of its own, resolved from the parent container).

#include "engine/core/MonoBehaviour.h"
#include "engine/di/Installer.h"

namespace engine {

class MonoInstaller : public MonoBehaviour, public Installer {
public:
    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
    }
};

}  // namespace engine
