#include "engine/window/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// ALSA's library prints every step of a failed device search to stderr (eight
// lines on a machine without a sound card) before SDL reports the failure,
// which the warning below says in one line. While the device opens, the
// library's messages are dropped; SDL loads the library itself, so this
// reaches the same copy, and does nothing where it is not installed.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsa {
public:
    QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        if (library_)
            setHandler_ = reinterpret_cast<int (*)(AlsaErrorHandler)>(
                dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&DropAlsaMessage);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // the library's own handler again
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* library_ = nullptr;
    int (*setHandler_)(AlsaErrorHandler) = nullptr;
};

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open(int sampleRate, int channels) {
    Close();
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no sound output: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 1024;
    want.callback = nullptr;  // queued from the frame loop
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Debug::LogWarning(std::string("Audio: the sound device could not be opened: ") +
                          SDL_GetError());
        Close();
        return false;
    }
    sampleRate_ = have.freq;
    channels_ = want.channels;
    mixer_ = std::make_unique<VoiceMixer>(sampleRate_, channels_);
    std::vector<float> silence(static_cast<size_t>(kLead * sampleRate_) * channels_, 0.0f);
    SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.reset();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudioDevice::Render(const std::vector<AudioVoiceState>& voices, float deltaTime) {
    if (!device_ || !mixer_) return;
    mixer_->Mix(voices, deltaTime, buffer_);
    const auto bytesPerSecond = static_cast<Uint32>(sampleRate_ * channels_ * sizeof(float));
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (queued > static_cast<Uint32>(kMaxBacklog * bytesPerSecond)) return;  // behind: skip
    if (queued == 0) {
        // Ran dry (a long frame): start again with the lead of silence.
        std::vector<float> silence(static_cast<size_t>(kLead * sampleRate_) * channels_, 0.0f);
        SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    }
    if (!buffer_.empty())
        SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace engine
