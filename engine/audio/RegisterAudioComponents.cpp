/*
 * Makes the audio components and assets available by name, with loaders that accept asset names
 * with or without the audio folder in front.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
// The audio system's read functions add "audio/" themselves, so a leading one is dropped here:
// "audio/sfx/hit" becomes "sfx/hit", and "sfx/hit" passes unchanged.
std::string_view Strip(std::string_view name) {
    return name.starts_with("audio/") ? name.substr(6) : name;
}
}  // namespace

void RegisterAudioComponents() {
    RegisterEngineComponents();
    RegisterComponent<AudioSource, Behaviour>("Engine.AudioSource");
    RegisterComponent<AudioListener, Behaviour>("Engine.AudioListener");
    Resources::RegisterLoader<AudioClip>(
        [](std::string_view name) { return AudioClip::Load(Strip(name)); });
    Resources::RegisterLoader<AudioMixer>(
        [](std::string_view name) { return AudioMixer::Load(Strip(name)); });
    Resources::RegisterLoader<AudioMixerGroup>(
        [](std::string_view name) { return AudioMixerGroup::Load(Strip(name)); });
}

}  // namespace engine
