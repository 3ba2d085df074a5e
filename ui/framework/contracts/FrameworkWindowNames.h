#pragma once
// Registered type names of the window framework's own windows that code below
// the UI layer reacts to: the fighters' effects follow the battle HUD being
// shown (ICanvasService::FindWindowEvents with the type found by this name).

#include <string_view>

namespace Brawnex::UI::FrameworkWindowNames {

inline constexpr std::string_view GameCanvasWindow = "Brawnex.UI.GameCanvasWindow";

}  // namespace Brawnex::UI::FrameworkWindowNames
