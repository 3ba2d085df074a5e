#pragma once
// The sound libraries' settings-asset installer (settings/AudioLibrary.json):
// its `Library` record names the music, interface, fighter, arena and hazard
// sound libraries and is bound as an instance for the sound managers, the
// traps and the fighters' sound components.
//
// A contract: the fighters' sound components, a layer below the arena world,
// take the record.

#include "engine/di/DiContainer.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/scene/AssetRefCodec.h"
#include "services/audio/CharacterSoundsLibrary.h"
#include "services/audio/EnvironmentsSoundsLibrary.h"
#include "services/audio/NpcSoundsLibrary.h"
#include "services/audio/UiSoundsLibrary.h"
#include "world/contracts/audio/AmbientLibrary.h"

namespace Brawnex::Audio {

class AudioLibrary : public engine::ScriptableObjectInstaller {
public:
    struct Library {
        engine::AssetRef<Audio::AmbientLibrary> ambientLibrary;
        engine::AssetRef<Audio::UiSoundsLibrary> uiSoundsLibrary;
        engine::AssetRef<Audio::CharacterSoundsLibrary> characterSoundsLibrary;
        engine::AssetRef<Audio::EnvironmentsSoundsLibrary> environmentsSoundsLibrary;
        engine::AssetRef<Audio::NpcSoundsLibrary> npcSoundsLibrary;

        /// Each null when the asset is not set or did not load.
        Audio::AmbientLibrary* AmbientLibrary() const { return ambientLibrary.get(); }
        Audio::UiSoundsLibrary* UiSoundsLibrary() const { return uiSoundsLibrary.get(); }
        Audio::CharacterSoundsLibrary* CharacterSoundsLibrary() const {
            return characterSoundsLibrary.get();
        }
        Audio::EnvironmentsSoundsLibrary* EnvironmentsSoundsLibrary() const {
            return environmentsSoundsLibrary.get();
        }
        Audio::NpcSoundsLibrary* NpcSoundsLibrary() const { return npcSoundsLibrary.get(); }

        template <class V>
        void Fields(V& v) {
            v("ambientLibrary", ambientLibrary);
            v("uiSoundsLibrary", uiSoundsLibrary);
            v("characterSoundsLibrary", characterSoundsLibrary);
            v("environmentsSoundsLibrary", environmentsSoundsLibrary);
            v("npcSoundsLibrary", npcSoundsLibrary);
        }
    };

    Library library;

    /// Binds `library` as an instance.
    void InstallBindings() override { Container().Bind<Library>().FromInstance(library); }

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("library", library);
    }
};

}  // namespace Brawnex::Audio
