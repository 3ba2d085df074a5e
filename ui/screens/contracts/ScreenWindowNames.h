#pragma once
// Registered type names of the windows that code below the UI layer reacts
// to or drives: the ambient music watches them being shown through
// ICanvasService::OnShowWindow, the tutorials show and hide them; both find
// them by these names. The countdown is a window of the framework.

#include <string_view>

namespace Brawnex::UI::ScreenWindowNames {

inline constexpr std::string_view MainMenuCanvasWindow = "Brawnex.UI.MainMenuCanvasWindow";
inline constexpr std::string_view VictoryCanvasWindow = "Brawnex.UI.VictoryCanvasWindow";
inline constexpr std::string_view DefeatCanvasWindow = "Brawnex.UI.DefeatCanvasWindow";
inline constexpr std::string_view FighterPreviewCanvasWindow =
    "Brawnex.UI.FighterPreviewCanvasWindow";
inline constexpr std::string_view LeagueCanvasWindow = "Brawnex.UI.LeagueCanvasWindow";
inline constexpr std::string_view TutorialCanvasWindow = "Brawnex.UI.TutorialCanvasWindow";
inline constexpr std::string_view StartBattleTimerCanvasWindow =
    "Brawnex.UI.StartBattleTimerCanvasWindow";

}  // namespace Brawnex::UI::ScreenWindowNames
