/*
 * Fills a stage's empty key with a random version 4 UUID.
 */
#include "services/league/Stage.h"

#include <array>
#include <cstdio>

#include "engine/core/Random.h"

namespace Brawnex::League {

void Stage::GenerateKey() {
    // Saved progress is found by this key, so replacing a filled one would cut the stage off from
    // it.
    if (!keyName.empty()) return;
    std::array<int, 16> bytes{};
    for (int& b : bytes) b = engine::Random::Range(0, 256);
    // For example, 0xAB becomes 0x0B, then 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4 (random)
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // RFC 4122 variant
    // 36 characters plus the terminating zero.
    char text[37];
    std::snprintf(text, sizeof(text),
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    keyName = text;
}

}  // namespace Brawnex::League
