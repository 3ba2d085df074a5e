#pragma once
// A sound emitter on a game object: one main clip (Play, PlayDelayed, loop,
// time, Pause/UnPause, Stop) plus any number of overlapping one-shots
// (PlayOneShot). Sources route into a mixer group. Headless the null device
// plays nothing, but sources still advance their play position with the
// unscaled frame clock (times pitch and the group's pitch): a non-looping
// clip stops at its end, a looping one wraps.
//
// isPlaying is true while the main clip plays (its start delay included) or
// a one-shot sounds, and false while paused. Disabling the source stops it;
// enabling it with playOnAwake starts the clip.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Stops the main clip when it changes.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool mute() const { return mute_; }
    void SetMute(bool value) { mute_ = value; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);
    /// 0 (most important) .. 256; 128 by default.
    int priority() const { return priority_; }
    void SetPriority(int value);
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    /// Plays the clip from the start (also when it was playing or paused).
    void Play();
    /// As Play, after `delay` seconds.
    void PlayDelayed(float delay);
    /// Plays `clip` once over whatever plays, at volume x volumeScale; the
    /// source's clip is untouched. A null clip logs an error.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot; time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    /// Seconds into the main clip.
    float time() const { return static_cast<float>(main_.time); }
    /// Clamped to the clip's length.
    void SetTime(float seconds);
    int timeSamples() const;

    /// Advances by `deltaTime` seconds (the audio system calls it each frame).
    void Advance(float deltaTime, bool listenerPaused = false);
    /// Appends the voices that sound now, with the listener's volume applied.
    void CollectVoices(float listenerVolume, std::vector<AudioVoiceState>& out) const;

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("clip", clip_);
        v("outputAudioMixerGroup", output_);
        v("mute", mute_);
        v("playOnAwake", playOnAwake_);
        v("loop", loop_);
        v("priority", priority_);
        v("volume", volume_);
        v("pitch", pitch_);
        v("spatialBlend", spatialBlend_);
        v("ignoreListenerPause", ignoreListenerPause_);
    }

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double time = 0.0;
        double delay = 0.0;
        float volumeScale = 1.0f;
        bool playing = false;
    };
    /// Moves a voice on; false once it has finished.
    bool AdvanceVoice(Voice& voice, double dt, bool looping) const;
    float GroupPitch() const { return output_ ? output_->EffectivePitch() : 1.0f; }

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    int priority_ = 128;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    bool ignoreListenerPause_ = false;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
