#pragma once
// Navigation areas: every polygon has an area (0 to 31); an area mask has bit
// i set for area i. Detour filters by polygon flags, so a polygon's flags are
// its area's bit. Private to engine/navigation.

#include <cstdint>

namespace engine::detail {

constexpr unsigned char kWalkableArea = 0;

constexpr unsigned short AreaFlags(unsigned char area) {
    return static_cast<unsigned short>(1u << area);
}

/// Detour filters on 16 flag bits: areas 16 and above are not used.
constexpr unsigned short MaskToFlags(int areaMask) {
    return static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu);
}

}  // namespace engine::detail
