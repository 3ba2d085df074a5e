/*
 * Computes the CRC-32 of a name byte by byte, using a 256-entry table built at compile time.
 */
#include "engine/anim/AnimatorHash.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto kTable = MakeTable();

}  // namespace

int AnimatorHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) crc = kTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
    // The top bit may be set, so an id can be negative.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine
