#pragma once
// Registers the navigation component types for scene and prefab files
// ("Engine.NavMeshSurface"). Called once by the app and by tests; repeated
// calls do nothing new.

namespace engine {

void RegisterNavigationComponents();

}  // namespace engine
