#pragma once
// Which way the player leaves the main menu; selects the menu's close animation.

#include <cstdint>

namespace Brawnex::UI {

enum class MainMenuTransitionType : int32_t { Wardrobe = 0, WeaponStock = 1, League = 2, Store = 3 };

}  // namespace Brawnex::UI
