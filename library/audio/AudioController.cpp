/*
 * Drives one wrapped audio source plus a list of extra sources, one for each looping clip.
 * PlaySound and PlayOneShotSound use the wrapped source, while PlayLoopedSound adds a source to
 * the same object and records it so that StopLoopedSound can find and destroy it. FindLooped is
 * the shared lookup behind starting, stopping and IsLooping.
 */
#include "library/audio/AudioController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Brawnex::Audio {

void AudioController::PlaySound(const Clip& clip, bool loop) {
    engine::AudioSource* source = audioSource.get();
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
}

void AudioController::PlayOneShotSound(const Clip& clip) {
    engine::AudioSource* source = audioSource.get();
    if (!source || !clip) return;
    source->PlayOneShot(clip);
}

void AudioController::PlayLoopedSound(const Clip& clip) {
    engine::AudioSource* source = audioSource.get();
    if (!source || !clip) return;
    // Clips are matched by pointer, so two separate clip objects with the same sound may loop side
    // by side.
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
    // The entry shares ownership of the clip, keeping it alive until StopLoopedSound erases it.
    loopedAudioSources.emplace_back(clip, looped);
}

void AudioController::StopLoopedSound(const Clip& clip) {
    auto it = FindLooped(clip);
    if (it == loopedAudioSources.end()) return;
    // The extra source may already be gone, for instance with its object. The entry is erased
    // either way, so the clip can be looped again.
    if (engine::AudioSource* looped = it->second.get()) {
        looped->Stop();
        engine::Object::Destroy(looped);
    }
    loopedAudioSources.erase(it);
}

// Extra looping sources are untouched and need StopLoopedSound for each clip.
void AudioController::StopSound() {
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
}

// This overload serves IsLooping. Both must match clips alike, or IsLooping could report a loop
// that StopLoopedSound cannot find.
AudioController::LoopedList::const_iterator AudioController::FindLooped(const Clip& clip) const {
    return std::find_if(loopedAudioSources.begin(), loopedAudioSources.end(),
                        [&](const auto& entry) { return entry.first == clip; });
}

AudioController::LoopedList::iterator AudioController::FindLooped(const Clip& clip) {
    return std::find_if(loopedAudioSources.begin(), loopedAudioSources.end(),
                        [&](const auto& entry) { return entry.first == clip; });
}

}  // namespace Brawnex::Audio
