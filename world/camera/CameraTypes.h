#pragma once
// Registers the camera's installers, so scene and settings files can name them.

namespace Brawnex {

void RegisterCameraTypes();

}  // namespace Brawnex
