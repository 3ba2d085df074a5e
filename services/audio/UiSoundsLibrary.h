#pragma once
// The interface sounds by kind (settings/UiSoundsLibrary.json), played by the
// UI sound manager through the audio library.

#include <memory>

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"
#include "library/containers/SerializableDictionary.h"
#include "services/audio/SoundType.h"

namespace Brawnex::Audio {

class UiSoundsLibrary : public engine::SettingsAsset {
public:
    using SoundsTable =
        Module::General::SerializableDictionary<SoundType, std::shared_ptr<engine::AudioClip>>;

    SoundsTable& Sounds() { return sounds; }
    const SoundsTable& Sounds() const { return sounds; }
    void SetSounds(SoundsTable value) { sounds = std::move(value); }

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("Sounds", sounds);
    }

private:
    SoundsTable sounds;
};

}  // namespace Brawnex::Audio
