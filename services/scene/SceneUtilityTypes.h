#pragma once
// Registers the scene utility components and state behaviours, so scene and
// prefab files can name them.

namespace Brawnex {

void RegisterSceneUtilityTypes();

}  // namespace Brawnex
