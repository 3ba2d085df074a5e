#pragma once
// The game's type registration, in the order the start-up bootstrap meets the
// self-instancing services: the game's own module, then the developer-panel
// module (registered by `registerDevPanelModule`, absent in release builds),
// then the general library, then the A/B-test module.

#include <functional>

namespace Brawnex {

void RegisterGameTypes(const std::function<void()>& registerDevPanelModule = {});

}  // namespace Brawnex
