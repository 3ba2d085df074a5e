#pragma once
// The mixer's settings-asset installer (settings/AudioSystemInstaller.json):
// which mixer the game's sound goes through and, per group, the name that is
// both the group's exposed volume parameter and its path in the mixer.

#include <memory>
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/di/ScriptableObjectInstaller.h"
#include "library/containers/SerializableDictionary.h"
#include "world/audio/AudioSystemType.h"

namespace Brawnex::Audio {

class AudioSystemInstaller : public engine::ScriptableObjectInstaller {
public:
    struct AudioMixerData {
        using GroupNames =
            Module::General::SerializableDictionary<AudioSystemType::Type, std::string>;

        /// Any group of the mixer ("MainMixer:Master"); it gives the mixer.
        std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup;
        GroupNames audioGroupNames;

        const std::shared_ptr<engine::AudioMixerGroup>& AudioMixerGroup() const {
            return audioMixerGroup;
        }
        const GroupNames& AudioGroupNames() const { return audioGroupNames; }

        template <class V>
        void Fields(V& v) {
            v("audioMixerGroup", audioMixerGroup);
            v("audioGroupNames", audioGroupNames);
        }
    };

    AudioMixerData audioMixerData;

    /// Binds `audioMixerData` as an instance.
    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("audioMixerData", audioMixerData);
    }
};

}  // namespace Brawnex::Audio
