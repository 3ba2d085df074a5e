#pragma once
// The small player every sound user wraps around one audio source: a clip
// played on the source (looped or not), one-shots over whatever plays, and
// looped clips on extra sources of the same object and mixer group, one per
// clip. Missing sources and clips are ignored.
//
// A contract (header-only): the fighters' sound components, a layer below the
// arena world, hold one.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace Brawnex::Audio {

class AudioController {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    explicit AudioController(engine::AudioSource* source = nullptr) : audioSource(source) {}

    engine::AudioSource* AudioSource() const { return audioSource.get(); }

    /// Sets the clip and the loop flag on the source and plays it from the start.
    void PlaySound(const Clip& clip, bool loop) {
        engine::AudioSource* source = audioSource.get();
        if (!source || !clip) return;
        source->SetClip(clip);
        source->SetLoop(loop);
        source->Play();
    }

    /// Plays the clip once over whatever the source plays.
    void PlayOneShotSound(const Clip& clip) {
        engine::AudioSource* source = audioSource.get();
        if (!source || !clip) return;
        source->PlayOneShot(clip);
    }

    /// Loops the clip on an extra source of its own; a clip already looping
    /// is refused with an error.
    void PlayLoopedSound(const Clip& clip) {
        engine::AudioSource* source = audioSource.get();
        if (!source || !clip) return;
        if (FindLooped(clip) != loopedAudioSources.end()) {
            engine::Debug::LogError("Attempt to start play looped sound " + clip->name() +
                                    " when it already played");
            return;
        }
        engine::GameObject* go = source->gameObject();
        auto* looped = go ? go->AddComponent<engine::AudioSource>() : nullptr;
        if (!looped) return;
        looped->SetPlayOnAwake(false);
        looped->SetOutputAudioMixerGroup(source->outputAudioMixerGroup());
        looped->SetClip(clip);
        looped->SetLoop(true);
        looped->Play();
        loopedAudioSources.emplace_back(clip, looped);
    }

    /// Stops a looping clip and removes its extra source.
    void StopLoopedSound(const Clip& clip) {
        auto it = FindLooped(clip);
        if (it == loopedAudioSources.end()) return;
        if (engine::AudioSource* looped = it->second.get()) {
            looped->Stop();
            engine::Object::Destroy(looped);
        }
        loopedAudioSources.erase(it);
    }

    /// Stops the wrapped source (its clip and every one-shot on it).
    void StopSound() {
        if (engine::AudioSource* source = audioSource.get()) source->Stop();
    }

    bool IsLooping(const Clip& clip) const { return FindLooped(clip) != loopedAudioSources.end(); }

private:
    using LoopedList = std::vector<std::pair<Clip, engine::Ref<engine::AudioSource>>>;

    template <class List>
    static auto FindIn(List& list, const Clip& clip) -> decltype(list.begin()) {
        return std::find_if(list.begin(), list.end(),
                            [&](const auto& entry) { return entry.first == clip; });
    }
    LoopedList::const_iterator FindLooped(const Clip& clip) const {
        return FindIn(loopedAudioSources, clip);
    }
    LoopedList::iterator FindLooped(const Clip& clip) { return FindIn(loopedAudioSources, clip); }

    LoopedList loopedAudioSources;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace Brawnex::Audio
