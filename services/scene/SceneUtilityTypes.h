#pragma once
// Registers the scene utility components and state behaviours.

namespace Brawnex {

void RegisterSceneUtilityTypes();

}  // namespace Brawnex
