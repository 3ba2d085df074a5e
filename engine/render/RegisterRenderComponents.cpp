/*
 * Makes the render components known to the type registry under their "Engine." names and teaches
 * Resources how to load materials and meshes. One entry point runs the engine's own registration
 * first, then adds the render types, and last the two loaders.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
// Drops one leading folder if present, so "materials/wood" gives "wood" and a bare "wood" passes
// unchanged. The result is a view into the caller's characters and must not outlive them.
std::string_view Strip(std::string_view name, std::string_view folder) {
    return name.starts_with(folder) ? name.substr(folder.size()) : name;
}
}  // namespace

void RegisterRenderComponents() {
    RegisterEngineComponents();
    // Renderer has a protected constructor and goes to the registry directly, not through
    // RegisterComponent. It precedes the five types below that name it as their base.
    TypeRegistry::Instance().Register<Renderer, Behaviour>("Engine.Renderer");
    RegisterComponent<MeshFilter, Component>("Engine.MeshFilter");
    RegisterComponent<MeshRenderer, Renderer>("Engine.MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer");
    RegisterComponent<SpriteRenderer, Renderer>("Engine.SpriteRenderer");
    RegisterComponent<LineRenderer, Renderer>("Engine.LineRenderer");
    RegisterComponent<TrailRenderer, Renderer>("Engine.TrailRenderer");
    RegisterComponent<Camera, Behaviour>("Engine.Camera");
    RegisterComponent<Light, Behaviour>("Engine.Light");
    RegisterComponent<RenderSettings, Behaviour>("Engine.RenderSettings");
    Resources::RegisterLoader<Material>(
        [](std::string_view name) { return Material::Load(Strip(name, "materials/")); });
    Resources::RegisterLoader<Mesh>(
        [](std::string_view name) { return Mesh::Load(Strip(name, "meshes/")); });
}

}  // namespace engine
