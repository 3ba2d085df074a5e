#pragma once
// Reads RIFF/WAVE files into interleaved float samples in [-1, 1]: PCM 8-bit
// (unsigned), 16-, 24- and 32-bit (signed), IEEE float 32/64, plain or in the
// extensible format header. AudioClip::Load calls it; it knows nothing about
// the engine, so tests feed it bytes made in memory.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int channels = 0;
    int frequency = 0;      // frames per second
    int bitsPerSample = 0;  // as stored in the file
    bool isFloat = false;
    /// Interleaved: frame 0 channel 0, frame 0 channel 1, ...
    std::vector<float> samples;

    int frameCount() const {
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
};

class WavDecoder {
public:
    /// Decodes `bytes`. On failure returns false with the reason in `error`
    /// ("no data chunk", "unsupported sample format 2"...); `out` is then
    /// unspecified. A trailing partial frame is dropped.
    static bool Decode(std::span<const uint8_t> bytes, WavData& out, std::string& error);

    /// Builds a 16-bit PCM file from float samples (tests and tools).
    static std::vector<uint8_t> EncodePcm16(const std::vector<float>& interleaved, int channels,
                                            int frequency);
};

}  // namespace engine
