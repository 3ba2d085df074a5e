#pragma once
// Where applying a roulette reward leads (RouletteCanvasWindowRewardPreviewElementController).

#include <cstdint>

namespace Brawnex::UI {

enum class RouletteReturnPoint : uint8_t {
    None = 0,
    MainMenu = 1,
    Store = 2,
    StoreWithFreeRoulettePopup = 3,
    StoreWithCommonRoulettePopup = 4,
    StoreWithRareRoulettePopup = 5,
    League = 6,
};

}  // namespace Brawnex::UI
