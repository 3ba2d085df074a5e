#pragma once
// Registers the tutorials for scene and data files: the navigation line's
// scene components, the game's tutorial behaviours and stages.

namespace Brawnex {

void RegisterTutorialSceneTypes();

}  // namespace Brawnex
