#pragma once
// Registers the engine's own object and base types ("Engine.Object",
// "Engine.GameObject", "Engine.Component", "Engine.Behaviour",
// "Engine.MonoBehaviour", "Engine.Transform") with the type registry, so that
// files and messages can name them. The object system calls it when it is
// made; repeated calls do nothing.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
