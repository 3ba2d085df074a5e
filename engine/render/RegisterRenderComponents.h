#pragma once
// Registers the render module's component types ("Engine.MeshFilter",
// "Engine.MeshRenderer", "Engine.SkinnedMeshRenderer", "Engine.SpriteRenderer",
// "Engine.LineRenderer", "Engine.TrailRenderer", "Engine.Camera") and its
// Resources loaders (Material: materials/<name>.json; Mesh: a primitive name
// or meshes/<name>.json). Idempotent.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
