#pragma once
// The robot template's audio sources: its voice (the base record's) and its wheels.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "fighters/feedback/CharacterSoundData.h"

namespace Brawnex::AI {

struct RobotTeacherSoundData : Characters::CharacterSoundData {
    engine::Ref<engine::AudioSource> wheelsAudioSource;

    engine::AudioSource* WheelsAudioSource() const { return wheelsAudioSource.get(); }

    template <class V>
    void Fields(V& v) {
        CharacterSoundData::Fields(v);
        v("wheelsAudioSource", wheelsAudioSource);
    }
};

}  // namespace Brawnex::AI
