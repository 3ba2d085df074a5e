#pragma once
// The fighter's audio source, set on the template.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Brawnex::Characters {

struct CharacterSoundData {
    engine::Ref<engine::AudioSource> audioSource;

    engine::AudioSource* AudioSource() const { return audioSource.get(); }

    template <class V>
    void Fields(V& v) {
        v("audioSource", audioSource);
    }
};

}  // namespace Brawnex::Characters
