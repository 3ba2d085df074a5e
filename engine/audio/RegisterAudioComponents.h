#pragma once
// Registers "Engine.AudioSource" and "Engine.AudioListener" for scene and
// prefab files, and the Resources loaders of AudioClip (audio/<name>.wav),
// AudioMixer (audio/<name>.json) and AudioMixerGroup ("<mixer>:<path>").
// Idempotent.

namespace engine {

void RegisterAudioComponents();

}  // namespace engine
