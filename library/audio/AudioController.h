#pragma once
// The small player every sound user wraps around one audio source: a clip
// played on the source (looped or not), one-shots over whatever plays, and
// looped clips on extra sources of the same object and mixer group, one per
// clip. Missing sources and clips are ignored. The fighters' sound
// components, the arena's audio managers and the traps' sound controller each
// hold one. Main thread.

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Brawnex::Audio {

class AudioController {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    explicit AudioController(engine::AudioSource* source = nullptr) : audioSource(source) {}

    engine::AudioSource* AudioSource() const { return audioSource.get(); }

    /// Sets the clip and the loop flag on the source and plays it from the start.
    void PlaySound(const Clip& clip, bool loop);

    /// Plays the clip once over whatever the source plays.
    void PlayOneShotSound(const Clip& clip);

    /// Loops the clip on an extra source of its own; a clip already looping
    /// is refused with an error.
    void PlayLoopedSound(const Clip& clip);

    /// Stops a looping clip and removes its extra source.
    void StopLoopedSound(const Clip& clip);

    /// Stops the wrapped source (its clip and every one-shot on it).
    void StopSound();

    bool IsLooping(const Clip& clip) const { return FindLooped(clip) != loopedAudioSources.end(); }

private:
    using LoopedList = std::vector<std::pair<Clip, engine::Ref<engine::AudioSource>>>;

    LoopedList::const_iterator FindLooped(const Clip& clip) const;
    LoopedList::iterator FindLooped(const Clip& clip);

    LoopedList loopedAudioSources;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace Brawnex::Audio
