#pragma once
// Registers "Engine.ParticleSystem" for scene and prefab files. Idempotent.

namespace engine {

void RegisterEffectsComponents();

}  // namespace engine
