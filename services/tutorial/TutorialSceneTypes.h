#pragma once
// Registers the tutorial's scene components for scene files.

namespace Brawnex {

void RegisterTutorialSceneTypes();

}  // namespace Brawnex
