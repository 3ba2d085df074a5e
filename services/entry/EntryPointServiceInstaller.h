#pragma once
// Scene installer of the entry point: EntryPointService (single, eager) and
// the scene's ordered start-up steps as the list of IEntryPointController.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/RefCodec.h"
#include "services/entry/EntryPointSceneController.h"

namespace Brawnex::Services {

class EntryPointServiceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("controllers", controllers);
    }

    /// In the order they run.
    std::vector<engine::Ref<EntryPointSceneController>> controllers;
};

}  // namespace Brawnex::Services
