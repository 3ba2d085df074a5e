/*
 * Tracks the play position of a main clip and a list of one-shots, and turns them into the voice
 * list a device renders. The audio system calls Advance and then CollectVoices on a registered
 * source, so a voice that finishes in a frame is already gone when that frame's voices are
 * collected. Both kinds of voice go through AdvanceVoice, and paused_ freezes them together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

AudioSource::~AudioSource() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<AudioSystem>()) system->Unregister(this);
}

void AudioSource::OnComponentEnable() {
    if (Engine* engine = Engine::Current()) engine->Service<AudioSystem>().Register(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnComponentDisable() {
    Stop();
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<AudioSystem>()) system->Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback running; a different one resets the main
    // voice but not the one-shots.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    main_ = Voice{};
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float value) {
    spatialBlend_ = std::clamp(value, 0.0f, 1.0f);
}
void AudioSource::SetPriority(int value) {
    priority_ = std::clamp(value, 0, 256);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    // Cleared even without a clip, so Play also resumes one-shots that were paused.
    paused_ = false;
    if (!clip_) return;
    main_ = Voice{clip_, 0.0, std::max(0.0, static_cast<double>(delay)), 1.0f, true};
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("AudioSource.PlayOneShot on '" + name() + "' was called with a null clip");
        return;
    }
    // paused_ is left alone: a one-shot added while paused stays silent until UnPause, Play or
    // Stop.
    oneShots_.push_back(Voice{std::move(clip), 0.0, 0.0, volumeScale, true});
}

void AudioSource::Stop() {
    main_.playing = false;
    main_.time = 0.0;
    main_.delay = 0.0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
}
void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_.playing || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->length() : 0.0;
    main_.time = std::clamp(static_cast<double>(seconds), 0.0, length);
}

int AudioSource::timeSamples() const {
    return clip_ ? static_cast<int>(main_.time * clip_->frequency()) : 0;
}

bool AudioSource::AdvanceVoice(Voice& voice, double dt, bool looping) const {
    if (!voice.playing || !voice.clip) return false;
    // The delay runs in real seconds, unaffected by pitch. With 0.04 s of delay left and a dt of
    // 0.1, the clip advances by the remaining 0.06 s times pitch.
    if (voice.delay > 0.0) {
        const double used = std::min(voice.delay, dt);
        voice.delay -= used;
        dt -= used;
        if (dt <= 0.0) return true;
    }
    const double length = voice.clip->length();
    voice.time += dt * pitch_ * GroupPitch();
    if (length <= 0.0) return false;
    // Within half a sample of the end counts as the end, so float frame times
    // that add up to the clip's length finish it.
    const double slack = 0.5 / voice.clip->frequency();
    // A negative pitch runs time below 0, which ends a one-pass voice just as reaching the end
    // does.
    if (voice.time >= length - slack || voice.time < 0.0) {
        if (!looping) return false;
        // floor wraps in both directions: for a 2 s clip, 5.0 becomes 1.0 and -0.5 becomes 1.5.
        voice.time -= std::floor(voice.time / length) * length;
    }
    return true;
}

void AudioSource::Advance(float deltaTime, bool listenerPaused) {
    // Written as a negated comparison so that a NaN delta is rejected too.
    if (paused_ || (listenerPaused && !ignoreListenerPause_) || !(deltaTime > 0.0f)) return;
    if (main_.playing && !AdvanceVoice(main_, deltaTime, loop_)) {
        main_.playing = false;
        main_.time = 0.0;
    }
    std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, deltaTime, false); });
}

void AudioSource::CollectVoices(float listenerVolume, std::vector<AudioVoiceState>& out) const {
    if (paused_) return;
    const float groupGain = output_ ? output_->EffectiveGain() : 1.0f;
    // Muting only zeroes the gain; the voices are still listed and keep advancing.
    const float gain = mute_ ? 0.0f : volume_ * groupGain * listenerVolume;
    auto add = [&](const Voice& v, bool looping) {
        if (!v.playing || v.delay > 0.0) return;
        out.push_back({v.clip, v.time, gain * v.volumeScale, pitch_ * GroupPitch(), spatialBlend_,
                       looping, priority_});
    };
    add(main_, loop_);
    for (const auto& v : oneShots_) add(v, false);
}

}  // namespace engine
