#pragma once
// The game's start as the executable, its tests and the start-up benchmark run
// it: the ordered type registration, the self-instancing services, then the
// game scene (build index 0), whose context composes every service and whose
// entry point opens the main menu.

#include <string_view>

namespace Brawnex::App {

/// The scene the game starts in.
inline constexpr std::string_view kGameScene = "Game";

/// Registers the game's types and makes the self-instancing services. With
/// `devPanel`, in builds with the developer tools, the developer panel's
/// object is placed first, so that the bootstrap launches it.
void Bootstrap(bool devPanel = false);

/// Loads the first scene of the build list; false (logged) when it is empty.
bool LoadGameScene();

}  // namespace Brawnex::App
