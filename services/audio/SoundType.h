#pragma once
// The interface sounds the UI sound manager plays by kind: the keys of the
// interface sounds library. Values are stored in data; the ones without a
// name here are reserved for sounds the library may add.

#include <cstdint>

#include "engine/reflect/EnumNames.h"

namespace Brawnex::Audio {

enum class SoundType : uint8_t {
    None = 0,
    BaseButtonSound = 1,
    OpenPanelSound = 2,
    ClosePanelSound = 3,
    StartButtonSound = 4,
    WinSound = 5,
    DefeatSound = 6,
    GemsSound = 7,
    TimerStepSound = 8,
    TimerCompleteSound = 9,
    CoinsSound = 17,
    InappBuy = 18,
    TicketsSound = 19,
};

}  // namespace Brawnex::Audio
