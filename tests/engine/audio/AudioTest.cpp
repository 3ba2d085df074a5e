/*
 * Checks audio from bytes up to playback: WAV files built in memory go through the decoder and
 * encoder, mixer volumes are set and read back in decibels, and sources play clips while the
 * engine runs frames. The WAV tests need no engine. The mixer and source tests share AudioFixture,
 * which points the data root at the test data and registers the audio components before the body
 * runs. Playback checks count frames of 0.02 s, so 25 of them move a source by 0.5 s at pitch 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

// A WAV file around raw sample bytes.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint16_t bits,
                         const std::vector<uint8_t>& samples, bool extensible = false) {
    std::vector<uint8_t> out;
    // Writes the low byte first, as RIFF wants: 8000 is 0x1F40, so put(8000, 4) appends 40 1F 00
    // 00.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // Copies exactly four characters, which leaves the literal's terminating zero out of the file.
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // The extensible form adds a 2-byte size field and the 22 bytes it announces to the basic 16,
    // giving 40.
    const uint32_t fmtSize = extensible ? 40 : 16;
    tag("RIFF");
    put(4 + 8 + fmtSize + 8 + static_cast<uint32_t>(samples.size()), 4);
    tag("WAVE");
    tag("LIST");  // a chunk readers must skip
    // The size says 3 although four bytes follow, because RIFF leaves the pad byte out of it. A
    // reader that moved on by 3 would take the pad for the start of the next tag.
    put(3, 4);
    out.insert(out.end(), {1, 2, 3, 0});  // odd size padded
    tag("fmt ");
    put(fmtSize, 4);
    // 0xFFFE marks the extensible form, where the real format code is found in the sub-format
    // further on.
    put(extensible ? 0xFFFE : format, 2);
    put(channels, 2);
    put(8000, 4);
    // Bytes per second, then bytes per frame: 16-bit stereo gives 8000 * 2 * 16 / 8 = 32000 and 2
    // * 16 / 8 = 4.
    put(8000u * channels * bits / 8, 4);
    put(channels * bits / 8u, 2);
    put(bits, 2);
    if (extensible) {
        put(22, 2);
        put(bits, 2);
        put(0, 4);
        put(format, 2);  // sub-format GUID starts with the format code
        for (int i = 0; i < 14; ++i) out.push_back(0);
    }
    tag("data");
    put(static_cast<uint32_t>(samples.size()), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

std::vector<uint8_t> FloatBytes(float f) {
    std::vector<uint8_t> b(4);
    std::memcpy(b.data(), &f, 4);
    return b;
}

// Samples are scaled to [-1, 1) by half the integer range. In 8 bits 128 is the zero line, so 192
// gives 64 / 128 = 0.5; in 24 bits 0xC00000 is negative and gives -4194304 / 8388608 = -0.5. The
// last case has 6 bytes at 4 bytes a frame, so one stereo frame, two samples, is left.
TEST(AudioWav, DecodesEverySampleFormat) {
    const auto half = FloatBytes(-0.5f);
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        int channels;
        std::vector<float> samples;
    } cases[] = {
        {"8-bit unsigned", Wav(1, 1, 8, {0, 128, 192}), 1, {-1.0f, 0.0f, 0.5f}},
        {"16-bit stereo", Wav(1, 2, 16, {0x00, 0x80, 0x00, 0x40}), 2, {-1.0f, 0.5f}},
        {"24-bit", Wav(1, 1, 24, {0x00, 0x00, 0xC0}), 1, {-0.5f}},
        {"32-bit int", Wav(1, 1, 32, {0, 0, 0, 0x40}), 1, {0.5f}},
        {"32-bit float", Wav(3, 1, 32, half), 1, {-0.5f}},
        {"extensible float", Wav(3, 1, 32, half, true), 1, {-0.5f}},
        {"partial frame dropped", Wav(1, 2, 16, {0, 0, 0, 0, 0, 0}), 2, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        WavData wav;
        std::string error;
        ASSERT_TRUE(WavDecoder::Decode(c.file, wav, error)) << c.what << ": " << error;
        EXPECT_EQ(wav.channels, c.channels) << c.what;
        EXPECT_EQ(wav.frequency, 8000) << c.what;
        // Has to stop the test on a mismatch, since the loop below indexes both vectors by the
        // expected size.
        ASSERT_EQ(wav.samples.size(), c.samples.size()) << c.what;
        for (size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(wav.samples[i], c.samples[i], 1e-6f) << c.what << " sample " << i;
    }
}

// The 16-bit writer's file is a whole 44-byte header and the samples,
// clamped to [-1, 1], that the decoder reads back.
TEST(AudioWav, AnEncodedFileDecodesToItsSamples) {
    const std::vector<float> samples = {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f, -3.0f};
    // Six interleaved samples in two channels make three frames, so the file is 44 + 12 = 56 bytes
    // long.
    const std::vector<uint8_t> file = WavDecoder::EncodePcm16(samples, 2, 22050);
    ASSERT_EQ(file.size(), 44u + 2 * samples.size());
    WavData wav;
    std::string error;
    ASSERT_TRUE(WavDecoder::Decode(file, wav, error)) << error;
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.frequency, 22050);
    EXPECT_EQ(wav.bitsPerSample, 16);
    const std::vector<float> expected = {-1.0f, 0.0f, 0.5f, 1.0f, 1.0f, -1.0f};
    ASSERT_EQ(wav.samples.size(), expected.size());
    // The tolerance is two 16-bit steps of 1/32768. 1.0 needs it, as the largest 16-bit value is
    // 32767.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(wav.samples[i], expected[i], 1.0f / 16384) << "sample " << i;
}

// The error texts are compared whole, so a reworded message in the decoder has to be changed here
// too.
TEST(AudioWav, RefusesWhatItCannotRead) {
    const struct {
        std::vector<uint8_t> file;
        const char* error;
    } cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
        {Wav(2, 1, 16, {0, 0}), "unsupported sample format 2"},
        {Wav(1, 1, 12, {0, 0}), "unsupported sample size of 12 bits"},
    };
    for (const auto& c : cases) {
        WavData wav;
        std::string error;
        EXPECT_FALSE(WavDecoder::Decode(c.file, wav, error));
        EXPECT_EQ(error, c.error);
    }
}

// The data root is shared by the whole process, so the fixture puts the old one back for the tests
// that follow.
class AudioFixture : public EngineFixture {
protected:
    // The initialiser list runs before the body, so savedRoot_ holds the root from before SetRoot
    // replaces it.
    AudioFixture() : savedRoot_(DataPath::Root()) {
        DataPath::SetRoot(TestDataDir());
        RegisterAudioComponents();
    }
    ~AudioFixture() override { DataPath::SetRoot(savedRoot_); }

    static AudioSource* MakeSource() {
        GameObject* go = GameObject::Create("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }
    // 1 s mono at 1 kHz.
    static std::shared_ptr<AudioClip> Second() {
        return AudioClip::Create("second", 1000, 1, 1000);
    }

private:
    std::filesystem::path savedRoot_;
};

class AudioMixerTest : public AudioFixture {};

TEST_F(AudioMixerTest, ExposedParametersSetGetAndClear) {
    auto mixer = AudioMixer::Load("AudioTestMixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(AudioMixer::Load("AudioTestMixer"), mixer);  // one per engine

    float value = 1.0f;
    EXPECT_TRUE(mixer->SetFloat("Music", -40.0f));
    EXPECT_TRUE(mixer->GetFloat("Music", value));
    EXPECT_EQ(value, -40.0f);
    EXPECT_TRUE(mixer->SetFloat("Sound", -200.0f));  // clamped to silence
    EXPECT_TRUE(mixer->GetFloat("Sound", value));
    EXPECT_EQ(value, AudioMixer::kMinVolumeDb);
    // Clearing drops the -40 dB set above, and the parameter reads 0 dB again.
    EXPECT_TRUE(mixer->ClearFloat("Music"));
    EXPECT_TRUE(mixer->GetFloat("Music", value));
    EXPECT_EQ(value, 0.0f);

    // 7 is a marker: it survives the calls below only if a failed GetFloat leaves its output
    // alone.
    value = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("Voice", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Voice", value));
    EXPECT_FALSE(mixer->ClearFloat("Voice"));
    EXPECT_EQ(value, 7.0f);
}

TEST_F(AudioMixerTest, GroupsMatchByPathAndChainTheirVolumes) {
    auto mixer = AudioMixer::Load("AudioTestMixer");
    ASSERT_NE(mixer, nullptr);
    auto names = [](const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
        std::vector<std::string> out;
        for (const auto& g : groups) out.push_back(g->path());
        return out;
    };
    // A group is found by its full path or by a whole name in it; the fragment "Mus" matches
    // nothing.
    EXPECT_EQ(names(mixer->FindMatchingGroups("Master/Music")),
              std::vector<std::string>{"Master/Music"});
    EXPECT_EQ(names(mixer->FindMatchingGroups("Music")), std::vector<std::string>{"Master/Music"});
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Mus").empty());

    auto music = mixer->FindGroup("Master/Music");
    mixer->SetFloat("Master", -6.0f);
    mixer->SetFloat("Music", -14.0f);
    // Decibels add along the path from the root: -6 + -14 = -20 dB, which as a gain is 10^(-20/20)
    // = 0.1.
    EXPECT_FLOAT_EQ(music->EffectiveVolumeDb(), -20.0f);
    EXPECT_NEAR(music->EffectiveGain(), 0.1f, 1e-6f);
    // The name before the colon selects the mixer, the rest the group. The result is the same
    // group object as above, not an equal copy.
    EXPECT_EQ(AudioMixerGroup::Load("AudioTestMixer:Master/Music"), music);
}

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, NonLoopingSourceStopsAtTheClipsEnd) {
    AudioSource* source = MakeSource();
    source->SetClip(Second());
    source->Play();
    RunFrames(25);  // 0.5 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    // These frames bring the position to the clip's full 1 s. A source that ended reports time 0,
    // not 1.
    RunFrames(25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->SetLoop(true);
    source->SetPitch(2.0f);
    source->Play();
    RunFrames(30);  // 0.6 s at double speed wraps to 0.2
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, DelaysPausesAndOneShots) {
    AudioSource* source = MakeSource();
    source->SetClip(Second());
    source->PlayDelayed(0.2f);
    // 0.1 s of the 0.2 s delay has passed: a waiting source counts as playing but its position
    // stays at 0. Ten more frames make 0.3 s, of which 0.1 s is playback.
    RunFrames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    RunFrames(10);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Frames that pass during the pause must not move the position, which is still 0.1 s after
    // UnPause.
    RunFrames(10);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    // Ends the main clip, so that isPlaying below can be true through the one-shot alone.
    source->Stop();

    source->PlayOneShot(AudioClip::Create("blip", 100, 1, 1000));  // 0.1 s
    EXPECT_TRUE(source->isPlaying());
    // 0.12 s, just past the end of the 0.1 s one-shot.
    RunFrames(6);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(AudioSourceTest, ClipLoadsByNameAndListenerPauseFreezesSources) {
    auto clip = AudioClip::Load("AudioTestBeep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(AudioClip::Load("AudioTestBeep"), clip);
    EXPECT_EQ(AudioClip::Load("Missing"), nullptr);

    GameObject* go = GameObject::Create("Music");
    // The object is inactive while the clip is assigned, so the source has a clip by the time
    // activation starts it.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);  // playOnAwake: starts when enabled
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // The pause is static and holds for the listener, not the source, so it has to be lifted again
    // before the test ends.
    AudioListener::SetPause(true);
    RunFrames(10);
    EXPECT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    RunFrames(10);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    go->SetActive(false);  // a disabled source stops
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine::test
