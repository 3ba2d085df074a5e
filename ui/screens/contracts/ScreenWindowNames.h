#pragma once
// Registered type names of the windows that code below the UI layer reacts
// to: the ambient music watches them being shown through
// ICanvasService::OnShowWindow and finds them by these names.

#include <string_view>

namespace Brawnex::UI::ScreenWindowNames {

inline constexpr std::string_view MainMenuCanvasWindow = "Brawnex.UI.MainMenuCanvasWindow";
inline constexpr std::string_view VictoryCanvasWindow = "Brawnex.UI.VictoryCanvasWindow";
inline constexpr std::string_view DefeatCanvasWindow = "Brawnex.UI.DefeatCanvasWindow";

}  // namespace Brawnex::UI::ScreenWindowNames
