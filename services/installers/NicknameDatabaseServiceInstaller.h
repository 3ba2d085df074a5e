#pragma once
// Scene installer of the fighters' names: a NicknameDatabaseService made here
// from the name list (a text resource) and the scene's preference manager,
// bound behind its interfaces and its own type, single and eager. Without a
// preference-manager reference the container's is used (logged).

#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/RefCodec.h"
#include "engine/scene/TextAsset.h"
#include "services/save/PreferenceManager.h"

namespace Brawnex::Services {

class NicknameDatabaseServiceInstaller final : public engine::MonoInstaller {
public:
    /// One name per line (data/nicknames/Nicknames.txt).
    engine::AssetRef<engine::TextAsset> nicknamesDatabase;
    engine::Ref<PreferenceManager> preferenceManager;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("nicknamesDatabase", nicknamesDatabase);
        v("preferenceManager", preferenceManager);
    }
};

}  // namespace Brawnex::Services
