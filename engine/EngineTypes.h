#pragma once
// Registers every engine module's component and asset types with the type
// registry, so scene and prefab files can name them. Idempotent; the app and
// test fixtures call it once at start-up.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
