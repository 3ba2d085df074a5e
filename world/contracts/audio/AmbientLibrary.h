#pragma once
// The background music clips by piece (settings/AmbientLibrary.json), played
// by the ambient manager.

#include <memory>

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"
#include "library/containers/SerializableDictionary.h"
#include "world/contracts/audio/AmbientType.h"

namespace Brawnex::Audio {

class AmbientLibrary : public engine::SettingsAsset {
public:
    Module::General::SerializableDictionary<AmbientType, std::shared_ptr<engine::AudioClip>>
        ambients;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("ambients", ambients);
    }
};

}  // namespace Brawnex::Audio
