/*
 * Converts between WAV bytes and interleaved float samples. Decode walks the chunks first,
 * remembering the format fields and where the data lies, then validates them and converts sample
 * by sample through Sample. EncodePcm16 goes the other way and writes a fixed header followed by
 * 16-bit samples. Both assemble numbers byte by byte in little-endian order, so neither depends on
 * the host's byte order or on alignment.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Expects a size Decode has accepted: 32 or 64 bits for float, 8, 16, 24 or 32 for integers.
// Integer samples are scaled to -1..1, while float samples pass through unclamped.
float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        if (bits == 32) {
            uint32_t raw = U32(p);
            float f;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&f, &raw, sizeof f);
            return f;
        }
        uint64_t raw = static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &raw, sizeof d);
        return static_cast<float>(d);
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that the shift back down extends the
            // sign: FF FF FF becomes FFFFFF00 and then -1.
            int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) |
                                             (static_cast<uint32_t>(p[1]) << 16) |
                                             (static_cast<uint32_t>(p[2]) << 24)) >>
                        8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            // Divided as a double, since a float cannot hold every 32-bit integer exactly.
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(U32(p))) /
                                      2147483648.0);
    }
}

}  // namespace

// On failure error is set and out is left untouched, because out is written only after the last
// check.
bool WavDecoder::Decode(std::span<const uint8_t> bytes, WavData& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    uint16_t format = 0;
    int channels = 0, bits = 0, frequency = 0;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;

    size_t pos = 12;
    // Unknown chunks are skipped by their declared size plus padding: a size of 5 moves pos by 8 +
    // 5 + 1 = 14.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const size_t size = U32(chunk + 4);
        // A chunk may claim more bytes than the file has. A data chunk declaring 1000 bytes with
        // 600 left yields those 600.
        const size_t available = std::min(size, bytes.size() - pos - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) {
                error = "format chunk too short";
                return false;
            }
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            frequency = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            if (format == kFormatExtensible) {
                if (available < 40) {
                    error = "extensible format chunk too short";
                    return false;
                }
                // The sub-format GUID starts with the plain format code.
                format = U16(chunk + 8 + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only remembered here, so the data chunk may come before the format chunk.
            data = chunk + 8;
            dataSize = available;
        }
        // Chunks are padded to an even size.
        pos += 8 + size + (size & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    const bool isFloat = format == kFormatFloat;
    const bool bitsOk =
        isFloat ? (bits == 32 || bits == 64)
                : (format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32));
    if (format != kFormatPcm && format != kFormatFloat) {
        error = "unsupported sample format " + std::to_string(format);
        return false;
    }
    if (!bitsOk) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return false;
    }
    // A sample rate too large for int turned negative in the cast above and is rejected here.
    // Together with the size check, this keeps frameBytes above zero for the division below.
    if (channels <= 0 || frequency <= 0) {
        error = "no channels or no sample rate";
        return false;
    }
    const size_t sampleBytes = static_cast<size_t>(bits / 8);
    const size_t frameBytes = sampleBytes * static_cast<size_t>(channels);
    // A trailing partial frame is dropped: 10 bytes of 16-bit stereo make 2 frames and leave 2
    // bytes unused.
    const size_t frames = dataSize / frameBytes;

    out.channels = channels;
    out.frequency = frequency;
    out.bitsPerSample = bits;
    out.isFloat = isFloat;
    out.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = Sample(data + i * sampleBytes, bits, isFloat);
    return true;
}

std::vector<uint8_t> WavDecoder::EncodePcm16(const std::vector<float>& interleaved, int channels,
                                             int frequency) {
    // The 44-byte header, then the samples; every byte is written in place.
    const uint32_t dataSize = static_cast<uint32_t>(interleaved.size() * 2);
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataSize));
    size_t at = 0;
    auto put16 = [&](uint32_t v) {
        out[at++] = static_cast<uint8_t>(v & 0xFF);
        out[at++] = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // The array type takes four-letter literals; their terminator is not copied.
    auto tag = [&](const char (&t)[5]) {
        std::memcpy(out.data() + at, t, 4);
        at += 4;
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, hence 44 - 8 = 36.
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(kFormatPcm);
    put16(static_cast<uint32_t>(channels));
    put32(static_cast<uint32_t>(frequency));
    // Bytes per second, then bytes per frame: 192000 and 4 for stereo at 48000 Hz.
    put32(static_cast<uint32_t>(frequency * channels * 2));
    put16(static_cast<uint32_t>(channels * 2));
    put16(16);
    tag("data");
    put32(dataSize);
    for (float s : interleaved) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 within int16_t. Decode divides by 32768, so 1.0 comes back as
        // about 0.99997.
        const auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
        put16(static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace engine
