#pragma once
// What the forward renderer draws this frame, gathered from the render
// system: one view per enabled camera (by depth), each with its opaque items
// (sorted so that items sharing geometry and texture sit together and draw as
// one instanced batch) and its transparent items (back to front), plus the
// lighting: ambient, fog, and the main directional light with the volume its
// shadow map covers. Meshes become geometry once per mesh revision; skinned
// meshes, lines, trails, sprites and particles are built every frame (ribbons
// and particle quads facing the camera).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/draw/DrawGeometry.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class Texture;

struct SceneDrawItem {
    std::shared_ptr<const DrawGeometry> geometry;
    /// Built this frame: uploaded again every frame.
    bool dynamic = false;
    Matrix4x4 model = Matrix4x4::identity();
    Color color = Color::white();
    Color emission = Color::black();
    float glossiness = 0.5f;
    std::shared_ptr<Texture> texture;  // null: white
    Vector4 tilingOffset{1.0f, 1.0f, 0.0f, 0.0f};
    bool transparent = false;
    bool additive = false;
    bool unlit = false;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Drawn into the shadow map only (ShadowCastingMode::ShadowsOnly).
    bool shadowsOnly = false;
    /// Soft round particle sprite instead of a texture.
    bool particle = false;
    /// World point the item sorts by (its object's position).
    Vector3 center;
    float viewDepth = 0.0f;  // distance of `center` along the camera's forward
};

struct SceneView {
    const Camera* camera = nullptr;
    Rect viewport;  // pixels, origin bottom left
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    Vector3 eye;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    std::vector<SceneDrawItem> opaque;
    std::vector<SceneDrawItem> transparent;
};

struct SceneLighting {
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0.0f, fogEnd = 300.0f;
    bool hasLight = false;
    Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color color = Color::black();          // times intensity
    bool shadows = false;
    bool softShadows = false;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    /// World to the shadow map's clip space.
    Matrix4x4 shadowViewProjection = Matrix4x4::identity();
};

class SceneDrawList {
public:
    /// Shadows reach this far from the main camera, world units.
    static constexpr float kShadowDistance = 25.0f;

    /// Rebuilds from the running engine's cameras, renderers, particle
    /// systems and lights.
    void Build();

    const std::vector<SceneView>& views() const { return views_; }
    const SceneLighting& lighting() const { return lighting_; }
    /// Items drawn by the last Build, over every view.
    size_t itemCount() const;

    /// The geometry of a mesh, converted once per revision (normals computed
    /// when the mesh has none).
    std::shared_ptr<const DrawGeometry> GeometryOf(const std::shared_ptr<Mesh>& mesh);

private:
    void BuildView(const Camera& camera);
    void AddRenderer(SceneView& view, Renderer& renderer);
    void AddParticles(SceneView& view);
    void FitShadows();
    static void ApplyMaterial(SceneDrawItem& item, const Material* material,
                              const MaterialPropertyBlock* block);

    struct CachedMesh {
        std::weak_ptr<Mesh> mesh;
        uint64_t revision = 0;
        std::shared_ptr<DrawGeometry> geometry;
    };
    std::map<const Mesh*, CachedMesh> meshes_;
    std::vector<SceneView> views_;
    SceneLighting lighting_;
};

}  // namespace engine
