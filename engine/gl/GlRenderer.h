#pragma once
// The forward renderer on OpenGL 3.3 core: for every camera view of a scene
// draw list, a shadow map from the main directional light, then opaque items
// in instanced batches (one draw per run of items sharing geometry, texture
// and shading), then transparent items back to front; the canvas draw list on
// top, one draw per command with its scissor rectangle. Needs a current GL
// context (the window makes one); everything GL stays inside engine/gl.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/ImageFile.h"
#include "engine/gl/GlProgram.h"
#include "engine/profiling/ProfilerCounters.h"

namespace engine {

class CanvasDrawList;
class FontAtlas;
class SceneDrawList;
class Texture2D;
class TextureImages;
struct DrawGeometry;
struct SceneDrawItem;
struct SceneLighting;
struct SceneView;
class Texture;

class GlRenderer {
public:
    static constexpr int kShadowMapSize = 1024;

    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Builds programs and buffers; false (logged) when the context cannot
    /// run them (no GL 3.3).
    bool Init();
    /// Deletes every GL object; call while the context is still current.
    void Release();
    bool ready() const { return ready_; }

    /// Draws one frame into the current framebuffer of `width` x `height`.
    void Render(const SceneDrawList& scene, const CanvasDrawList& canvas, FontAtlas& atlas,
                TextureImages& images, int width, int height);
    /// The framebuffer's pixels (top row first), alpha opaque.
    bool ReadPixels(int width, int height, ImageRgba& out) const;

    /// Draw calls issued by the last Render (batches, not items).
    int drawCalls() const { return drawCalls_; }
    /// What the last Render drew: draw calls, vertices (of every instance),
    /// instanced batches of more than one item, program switches and the
    /// items of the shadow pass.
    const RenderStats& stats() const { return stats_; }

private:
    struct MeshBuffers {
        std::weak_ptr<const DrawGeometry> geometry;
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };
    struct Instance {
        float model[16];
        float color[4];
        float emissionGloss[4];
        float tiling[4];
    };

    void RenderView(const SceneView& view, const SceneLighting& lighting, TextureImages& images,
                    int height);
    void RenderShadowMap(const SceneDrawList& scene);
    /// `images` is null for the depth-only pass.
    void DrawItems(const std::vector<SceneDrawItem>& items, bool depthOnly, bool shadowCasters,
                   TextureImages* images, GlProgram& program);
    void RenderCanvas(const CanvasDrawList& canvas, FontAtlas& atlas, TextureImages& images,
                      int width, int height);
    MeshBuffers& Buffers(const std::shared_ptr<const DrawGeometry>& geometry, bool dynamic);
    /// A vertex array with its buffers and the vertex layout.
    void MakeBuffers(MeshBuffers& m);
    void DeleteBuffers(MeshBuffers& m);
    void SetupVertexLayout();
    void BindInstances(size_t first);
    GLuint TextureFor(const std::shared_ptr<Texture>& texture, TextureImages& images);
    /// A texture made in code (Texture2D), uploaded again after each Apply.
    GLuint CodeTexture(const std::shared_ptr<Texture>& texture, const Texture2D& pixels);
    GLuint FontTexture(FontAtlas& atlas);
    void ForgetDeadMeshes();
    void ForgetDeadTextures();
    /// Tells SystemInfo what the context is.
    void ReportDevice();

    bool ready_ = false;
    GlProgram lit_, depth_, ui_;
    std::map<const DrawGeometry*, MeshBuffers> meshes_;
    MeshBuffers dynamic_;
    GLuint instanceVbo_ = 0;
    std::vector<Instance> instances_;
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    bool shadowValid_ = false;
    GLuint white_ = 0;
    std::map<std::string, GLuint, std::less<>> textures_;
    struct CodeTextureEntry {
        std::weak_ptr<const Texture> owner;
        GLuint tex = 0;
        uint64_t updates = 0;
        int width = 0, height = 0;
    };
    std::map<const Texture2D*, CodeTextureEntry> codeTextures_;
    std::vector<uint8_t> upload_;  // rows flipped for the upload
    GLuint fontTex_ = 0;
    uint64_t fontRevision_ = 0;
    int fontSize_ = 0;
    MeshBuffers uiBuffers_;
    int drawCalls_ = 0;
    RenderStats stats_;
    int frame_ = 0;
};

}  // namespace engine
