/*
 * Draws a frame with OpenGL 3.3: a shadow map from one camera's opaque items, then each camera
 * view, then the canvas on top. Init must succeed before Render does anything, and its GL context
 * must be current for both. Scene items go through DrawItems, which packs per-item data into one
 * instance buffer and joins matching neighbours into instanced calls. Meshes and textures are
 * uploaded on first use and cached; weak references tell when a mesh or a Texture2D has lost its
 * owner. The passes share GL state, so each one sets what it depends on.
 */
#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/draw/CanvasDrawList.h"
#include "engine/draw/FontAtlas.h"
#include "engine/draw/SceneDrawList.h"
#include "engine/draw/TextureImages.h"
#include "engine/gl/GlShaders.h"
#include "engine/log/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderEvents.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

// ---- sections ---------------------------------------------------------------
//  Setup          programs, buffers, the shadow map
//  Resources      mesh buffers and textures
//  Scene          shadow pass, views, instanced batches
//  Canvas         the UI on top
//  Read-back      screenshots

namespace {

// Three floats of position, three of normal and two of uv make 32 bytes, and four colour bytes
// bring it to 36. The vertices go to GL byte for byte, so a change of size stops the build.
static_assert(sizeof(DrawVertex) == 36, "DrawVertex is uploaded as it is");
constexpr GLsizei kVertexStride = sizeof(DrawVertex);

// A location of -1 means the program lacks the uniform, so the conversion is skipped. glm stores
// matrices column by column, as GL expects, hence no transpose.
void SetMatrix(GLint location, const Matrix4x4& m) {
    if (location < 0) return;
    const glm::mat4 g = m.ToGlm();
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(g));
}

void SetColor3(GLint location, const Color& c) {
    if (location >= 0) glUniform3f(location, c.r, c.g, c.b);
}

// Leaves the new texture bound on the active unit. The mipmaps generated at the end are required:
// the minifying filter reads them, and without them the texture would be incomplete.
GLuint MakeTexture(int w, int h, const uint8_t* rgba, bool repeat) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glGenerateMipmap(GL_TEXTURE_2D);
    return tex;
}

}  // namespace

// ---- Setup -----------------------------------------------------------------------

GlRenderer::GlRenderer() = default;

// After a successful Init the GL context must still be current here, unless Release was called
// earlier.
GlRenderer::~GlRenderer() {
    Release();
}

// The flag is cleared first, so a second call, such as the destructor's after an explicit Release,
// does nothing.
void GlRenderer::Release() {
    if (!ready_) return;
    ready_ = false;
    for (auto& [key, m] : meshes_) DeleteBuffers(m);
    DeleteBuffers(dynamic_);
    DeleteBuffers(uiBuffers_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTex_);
    glDeleteTextures(1, &white_);
    // Names whose image was not found map to white_, which is already deleted above; GL ignores
    // names that no longer exist.
    for (auto& [name, tex] : textures_) glDeleteTextures(1, &tex);
    for (auto& [key, entry] : codeTextures_) glDeleteTextures(1, &entry.tex);
    codeTextures_.clear();
    if (fontTex_) glDeleteTextures(1, &fontTex_);
    lit_.Release();
    depth_.Release();
    ui_.Release();
    meshes_.clear();
    textures_.clear();
    // Zero makes FontTexture create and fill a new texture after another Init.
    fontTex_ = 0;
    fontSize_ = 0;
}

bool GlRenderer::Init() {
    // Epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33, and 31
    // is printed as 3.1.
    if (epoxy_gl_version() < 33) {
        Debug::LogError("The renderer needs OpenGL 3.3; this context has " +
                        std::to_string(epoxy_gl_version() / 10) + "." +
                        std::to_string(epoxy_gl_version() % 10));
        return false;
    }
    // Building stops at the first program that fails. ready_ then stays false, which keeps Render
    // and ReadPixels idle.
    if (!lit_.Build("lit", gl_shaders::kLitVertex, gl_shaders::kLitFragment) ||
        !depth_.Build("depth", gl_shaders::kDepthVertex, gl_shaders::kDepthFragment) ||
        !ui_.Build("ui", gl_shaders::kUiVertex, gl_shaders::kUiFragment))
        return false;

    glGenBuffers(1, &instanceVbo_);
    MakeBuffers(dynamic_);
    MakeBuffers(uiBuffers_);
    // With no vertex array bound, later buffer binds cannot alter the one made last.
    glBindVertexArray(0);

    // One white texel stands in wherever an item has no texture or its image cannot be found.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, true);

    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With compare mode on, sampling tests a reference depth against the stored one and returns
    // the outcome, passing where the reference is less or equal, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    // There is no colour attachment, so the draw and read buffers must be none for GL 3.3 to call
    // the framebuffer complete. The setting belongs to the framebuffer bound above.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    // An incomplete framebuffer does not fail Init: Render leaves out the shadow pass and
    // RenderView turns uShadows off.
    shadowValid_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!shadowValid_) Debug::LogWarning("Shadow map framebuffer is incomplete; shadows are off");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ReportDevice();
    ready_ = true;
    return true;
}

// Publishes the device's names and limits through SystemInfo. A string that GL does not return
// becomes empty.
void GlRenderer::ReportDevice() {
    const auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return s ? std::string(s) : std::string();
    };
    GraphicsDeviceInfo info;
    info.name = text(GL_RENDERER);
    info.vendor = text(GL_VENDOR);
    info.version = "OpenGL " + text(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &info.renderTargetCount);
    glGetIntegerv(GL_MAX_SAMPLES, &info.maxSamples);
    info.shaderLevel = epoxy_gl_version() >= 33 ? 35 : 30;
    SystemInfo::SetGraphicsDevice(info);
}

// The vertex array records both the element buffer binding and the attribute layout, so it has to
// be bound before either is set. It is still bound on return.
void GlRenderer::MakeBuffers(MeshBuffers& m) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    SetupVertexLayout();
}

void GlRenderer::DeleteBuffers(MeshBuffers& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    m = {};
}

// Locations 0 to 3 read from the vertex buffer bound at this moment, which each attribute
// remembers. Colour bytes are normalised, so 255 arrives as 1.0.
void GlRenderer::SetupVertexLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kVertexStride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kVertexStride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kVertexStride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kVertexStride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    // Locations 4 to 10 advance once per instance, not per vertex. BindInstances sets their
    // pointers later, because the offset depends on the batch.
    for (GLuint a = 4; a <= 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
}

// Points the instance attributes at item `first`, because core GL 3.3 draws take no base instance.
// The pointers are stored in the bound vertex array, so the mesh's must be bound before this call.
// The model matrix fills locations 4 to 7, one column each: column 1 starts 4 floats, or 16 bytes,
// into the matrix.
void GlRenderer::BindInstances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = first * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, model) +
                                                      c * 4 * sizeof(float)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, emissionGloss)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, tiling)));
}

// ---- Resources ----------------------------------------------------------------------

GlRenderer::MeshBuffers& GlRenderer::Buffers(const std::shared_ptr<const DrawGeometry>& geometry,
                                             bool dynamic) {
    // Binds the vertex array before the element buffer, since that binding is stored in whichever
    // array is current.
    auto upload = [&](MeshBuffers& m) {
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry->vertices.size() * sizeof(DrawVertex)),
                     geometry->vertices.data(), dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry->indices.size() * sizeof(uint32_t)),
                     geometry->indices.data(), dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        m.count = static_cast<GLsizei>(geometry->indices.size());
    };
    // All dynamic geometry shares one set of buffers, so each upload replaces the one before and
    // has to be drawn before the next.
    if (dynamic) {
        upload(dynamic_);
        return dynamic_;
    }
    // The key is an address, which a new geometry can get after an old one is freed. Comparing the
    // weak reference as well keeps the old buffers from being drawn in its place.
    auto it = meshes_.find(geometry.get());
    if (it != meshes_.end() && it->second.geometry.lock() == geometry) {
        glBindVertexArray(it->second.vao);
        return it->second;
    }
    // Either a fresh entry or a dead one at a reused address. The latter keeps its GL objects and
    // only has their contents replaced.
    MeshBuffers& m = meshes_[geometry.get()];
    if (!m.vao) MakeBuffers(m);
    m.geometry = geometry;
    upload(m);
    return m;
}

// Frees the buffers of geometry that nothing owns any more. erase returns the following entry, so
// the loop never steps from a removed one.
void GlRenderer::ForgetDeadMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.geometry.expired()) {
            DeleteBuffers(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// A Texture2D goes to CodeTexture, which follows changes to its pixels. Other textures are loaded
// once and cached by name, so two with the same name share one GL texture. The caller binds the
// result, since a cache hit binds nothing.
GLuint GlRenderer::TextureFor(const std::shared_ptr<Texture>& texture, TextureImages& images) {
    if (const auto* pixels = dynamic_cast<const Texture2D*>(texture.get()))
        return CodeTexture(texture, *pixels);
    if (!texture || texture->name.empty()) return white_;
    if (auto it = textures_.find(texture->name); it != textures_.end()) return it->second;
    const ImageRgba* image = images.Find(*texture);
    const GLuint tex =
        image ? MakeTexture(image->width, image->height, image->pixels.data(), true) : white_;
    // A missing image is remembered as white_ too, so it is not looked up again on every draw.
    textures_.emplace(texture->name, tex);
    return tex;
}

GLuint GlRenderer::CodeTexture(const std::shared_ptr<Texture>& texture, const Texture2D& pixels) {
    const int w = pixels.width, h = pixels.height;
    if (w <= 0 || h <= 0) return white_;
    CodeTextureEntry& entry = codeTextures_[&pixels];
    // Nothing is uploaded while owner, update count and size are all unchanged. The owner test
    // covers an address that now belongs to another texture.
    if (entry.tex && entry.owner.lock() == texture && entry.updates == pixels.updateCount() &&
        entry.width == w && entry.height == h)
        return entry.tex;
    // Rows go top first, as the image files do, so the canvas's uvs hold.
    const size_t stride = static_cast<size_t>(w) * 4;
    upload_.resize(stride * static_cast<size_t>(h));
    const auto* src = reinterpret_cast<const uint8_t*>(pixels.appliedPixels().data());
    // Row y is copied to row h - 1 - y: with four rows, row 0 lands in row 3.
    for (int y = 0; y < h; ++y)
        std::memcpy(&upload_[static_cast<size_t>(h - 1 - y) * stride],
                    src + static_cast<size_t>(y) * stride, stride);
    if (!entry.tex) glGenTextures(1, &entry.tex);
    glBindTexture(GL_TEXTURE_2D, entry.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With the same size and owner the storage is overwritten in place. Otherwise it is allocated
    // anew and the filters are set, as a texture without mipmaps needs a minifying filter that
    // does not read them.
    if (entry.width == w && entry.height == h && entry.owner.lock() == texture) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, upload_.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload_.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Records what GL now holds, for the comparison on the next call.
    entry.owner = texture;
    entry.updates = pixels.updateCount();
    entry.width = w;
    entry.height = h;
    return entry.tex;
}

// Drops only textures made from Texture2D pixels; those cached by name stay until Release.
void GlRenderer::ForgetDeadTextures() {
    for (auto it = codeTextures_.begin(); it != codeTextures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.tex);
            it = codeTextures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Creates the texture on first use or when the atlas width changes. Otherwise the whole atlas is
// sent again only when its revision differs from the one last uploaded. One byte per texel holds
// the glyph coverage, and the texture is left bound.
GLuint GlRenderer::FontTexture(FontAtlas& atlas) {
    if (!fontTex_ || fontSize_ != atlas.width()) {
        if (fontTex_) glDeleteTextures(1, &fontTex_);
        glGenTextures(1, &fontTex_);
        glBindTexture(GL_TEXTURE_2D, fontTex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Coverage in red reads as white with that alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        fontSize_ = atlas.width();
        fontRevision_ = atlas.revision();
        return fontTex_;
    }
    glBindTexture(GL_TEXTURE_2D, fontTex_);
    if (fontRevision_ != atlas.revision()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED,
                        GL_UNSIGNED_BYTE, atlas.pixels().data());
        fontRevision_ = atlas.revision();
    }
    return fontTex_;
}

// ---- Scene ------------------------------------------------------------------------------

void GlRenderer::Render(const SceneDrawList& scene, const CanvasDrawList& canvas,
                        FontAtlas& atlas, TextureImages& images, int width, int height) {
    // Reset before the early return, so a frame that draws nothing reports zeros.
    drawCalls_ = 0;
    stats_ = {};
    if (!ready_ || width <= 0 || height <= 0) return;
    RenderEvents* events = RenderEvents::Current();
    if (events) events->beginFrameRendering.Invoke();
    // Both caches are swept on one frame in 120, so dead entries may keep their GL memory until
    // then.
    if (++frame_ % 120 == 0) {
        ForgetDeadMeshes();
        ForgetDeadTextures();
    }
    // Uploaded rows are tightly packed. At GL's default alignment of 4, one-byte font rows whose
    // width is not a multiple of 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor and the depth mask, so both are reset for it to reach the whole
    // window.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const SceneLighting& lighting = scene.lighting();
    // Runs before the views because they sample the map; it binds framebuffer 0 again when done.
    if (lighting.shadows && shadowValid_) RenderShadowMap(scene);
    for (const SceneView& view : scene.views()) {
        if (events) events->beginCameraRendering.Invoke(view.camera);
        RenderView(view, lighting, images, height);
        if (events) events->endCameraRendering.Invoke(view.camera);
    }
    RenderCanvas(canvas, atlas, images, width, height);
    glBindVertexArray(0);
    stats_.drawCalls = drawCalls_;
    if (events) events->endFrameRendering.Invoke();
}

// Fills the shadow map with depth through lighting's shadowViewProjection. The caller has checked
// that shadows are on and the framebuffer is complete.
void GlRenderer::RenderShadowMap(const SceneDrawList& scene) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces are drawn, so open or single-sided meshes cast a shadow whichever way they are
    // turned.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushes the stored depth slightly farther away, so that lit surfaces do not shadow
    // themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.Use();
    SetMatrix(depth_.Uniform("uViewProj"), scene.lighting().shadowViewProjection);
    // The main camera's view holds the casters (the last drawn, on top).
    const SceneView* main = nullptr;
    // The loop does not stop at a match, so among several tagged cameras the last one wins.
    for (const SceneView& v : scene.views())
        if (v.camera && v.camera->CompareTag("MainCamera")) main = &v;
    if (!main && !scene.views().empty()) main = &scene.views().back();
    if (main) DrawItems(main->opaque, true, true, nullptr, depth_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::RenderView(const SceneView& view, const SceneLighting& lighting,
                            TextureImages& images, int height) {
    const Rect& vp = view.viewport;
    const auto x = static_cast<GLint>(vp.x), y = static_cast<GLint>(vp.y);
    const auto w = static_cast<GLsizei>(vp.width), h = static_cast<GLsizei>(vp.height);
    // Sizes were truncated to whole pixels, so a viewport 0.6 wide becomes 0 and the view is
    // skipped.
    if (w <= 0 || h <= 0) return;
    (void)height;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, which keeps this camera's clear from
    // wiping the others.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    // Skybox clears to the background colour just as SolidColor does. Depth keeps the colours
    // already drawn, so this view lands on top of them, and Nothing keeps the old depth as well.
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    lit_.Use();
    ++stats_.setPassCalls;
    SetMatrix(lit_.Uniform("uViewProj"), view.projection * view.view);
    SetMatrix(lit_.Uniform("uShadowVP"), lighting.shadowViewProjection);
    // Samplers take texture unit numbers: 0 for each item's own texture, 1 for the shadow map
    // bound below.
    glUniform1i(lit_.Uniform("uTex"), 0);
    glUniform1i(lit_.Uniform("uShadowMap"), 1);
    const bool shadows = lighting.shadows && shadowValid_;
    glUniform1i(lit_.Uniform("uShadows"), shadows ? 1 : 0);
    glUniform1i(lit_.Uniform("uSoftShadows"), lighting.softShadows ? 1 : 0);
    glUniform1f(lit_.Uniform("uShadowStrength"), lighting.shadowStrength);
    // The size of one shadow map texel in texture coordinates, which run from 0 to 1.
    glUniform1f(lit_.Uniform("uShadowTexel"), 1.0f / kShadowMapSize);
    glUniform3f(lit_.Uniform("uLightDir"), lighting.direction.x, lighting.direction.y,
                lighting.direction.z);
    SetColor3(lit_.Uniform("uLightColor"), lighting.hasLight ? lighting.color : Color::black());
    SetColor3(lit_.Uniform("uAmbient"), lighting.ambient);
    glUniform3f(lit_.Uniform("uEye"), view.eye.x, view.eye.y, view.eye.z);
    glUniform1i(lit_.Uniform("uFog"), lighting.fog ? 1 : 0);
    SetColor3(lit_.Uniform("uFogColor"), lighting.fogColor);
    glUniform2f(lit_.Uniform("uFogRange"), lighting.fogStart, lighting.fogEnd);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    // Unit 0 must be active again, because DrawItems binds item textures on whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces are clockwise, as the engine's meshes are wound.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawItems(view.opaque, false, false, &images, lit_);

    // Transparent items show both faces. They are tested against the opaque depth but do not write
    // their own, so one cannot hide another drawn after it; they blend in list order.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawItems(view.transparent, false, false, &images, lit_);
    // Depth writes go back on because a later depth clear would otherwise have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// Serves the shadow pass and both halves of a view. The list order is kept, so only neighbouring
// items can join a batch. With depthOnly, material uniforms and textures are left alone and
// `images` may be null.
void GlRenderer::DrawItems(const std::vector<SceneDrawItem>& items, bool depthOnly,
                           bool shadowCasters, TextureImages* images, GlProgram& program) {
    if (items.empty()) return;
    instances_.clear();
    instances_.reserve(items.size());
    // Every item gets a record, even one skipped below, so that index i means the same in `items`
    // and in the instance buffer.
    for (const SceneDrawItem& item : items) {
        Instance in;
        const glm::mat4 g = item.model.ToGlm();
        std::memcpy(in.model, glm::value_ptr(g), sizeof(in.model));
        in.color[0] = item.color.r;
        in.color[1] = item.color.g;
        in.color[2] = item.color.b;
        in.color[3] = item.color.a;
        in.emissionGloss[0] = item.emission.r;
        in.emissionGloss[1] = item.emission.g;
        in.emissionGloss[2] = item.emission.b;
        in.emissionGloss[3] = item.glossiness;
        in.tiling[0] = item.tilingOffset.x;
        in.tiling[1] = item.tilingOffset.y;
        in.tiling[2] = item.tilingOffset.z;
        in.tiling[3] = item.tilingOffset.w;
        instances_.push_back(in);
    }
    // Each call gives the buffer new contents; draws already issued still use the earlier ones.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);

    const GLint unlit = depthOnly ? -1 : program.Uniform("uUnlit");
    const GLint particle = depthOnly ? -1 : program.Uniform("uParticle");
    const GLint receive = depthOnly ? -1 : program.Uniform("uReceiveShadows");
    size_t i = 0;
    while (i < items.size()) {
        const SceneDrawItem& first = items[i];
        // `i` is the first item of a batch and `end` is one past its last. If items 0 to 2 match
        // and item 3 differs, end becomes 3 and one call draws three instances. A dynamic item
        // stays alone, because the next one would overwrite the shared buffers.
        size_t end = i + 1;
        // A batch: the same static geometry, texture and shading.
        if (!first.dynamic)
            while (end < items.size() && !items[end].dynamic &&
                   items[end].geometry == first.geometry &&
                   (depthOnly || (items[end].texture == first.texture &&
                                  items[end].unlit == first.unlit &&
                                  items[end].receiveShadows == first.receiveShadows &&
                                  items[end].shadowsOnly == first.shadowsOnly &&
                                  items[end].particle == first.particle &&
                                  items[end].additive == first.additive)))
                ++end;
        // The shadow pass leaves out items that cast none; the other passes leave out items that
        // exist only for their shadow.
        if (shadowCasters ? !first.castShadows : first.shadowsOnly) {
            i = end;
            continue;
        }
        if (!first.geometry || first.geometry->empty()) {
            i = end;
            continue;
        }
        // Buffers comes first because it binds the mesh's vertex array, which BindInstances then
        // modifies.
        MeshBuffers& m = Buffers(first.geometry, first.dynamic);
        BindInstances(i);
        if (!depthOnly) {
            glUniform1i(unlit, first.unlit ? 1 : 0);
            glUniform1i(particle, first.particle ? 1 : 0);
            glUniform1i(receive, first.receiveShadows ? 1 : 0);
            // Particles get the white texel whatever texture their item carries.
            glBindTexture(GL_TEXTURE_2D, first.particle || !images
                                             ? white_
                                             : TextureFor(first.texture, *images));
            // Additive adds the source, scaled by its alpha, to what is there; otherwise the two
            // are mixed. A source of 1.0 with alpha 0.25 over 0.5 gives 0.25 + 0.5 = 0.75 when
            // additive and 0.25 + 0.375 = 0.625 when mixed.
            if (first.transparent)
                glBlendFunc(GL_SRC_ALPHA, first.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - i));
        ++drawCalls_;
        // Counts indices drawn, not distinct vertices: 36 indices for 3 instances add 108.
        stats_.vertices += static_cast<int64_t>(m.count) * static_cast<int64_t>(end - i);
        // Only a call that joined two or more items counts as a batch.
        if (end - i > 1) ++stats_.batches;
        if (depthOnly) stats_.shadowCasters += static_cast<int64_t>(end - i);
        i = end;
    }
}

// ---- Canvas ---------------------------------------------------------------------------------

void GlRenderer::RenderCanvas(const CanvasDrawList& canvas, FontAtlas& atlas,
                              TextureImages& images, int width, int height) {
    const DrawGeometry& g = canvas.geometry();
    if (g.empty()) return;
    glViewport(0, 0, width, height);
    // Canvas layering comes from command order alone, so depth is not tested, and triangles of
    // either winding are drawn.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ui_.Use();
    ++stats_.setPassCalls;
    glUniform2f(ui_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(ui_.Uniform("uTex"), 0);
    const GLint programUniform = ui_.Uniform("uProgram");
    const GLint paramsUniform = ui_.Uniform("uP");
    // The uniform and the local copy below must start out equal, because the loop skips the update
    // while commands stay on Default.
    glUniform1i(programUniform, 0);
    auto program = CanvasProgramId::Default;
    glActiveTexture(GL_TEXTURE0);
    // The whole canvas is uploaded once, and each command then draws a range of its indices.
    glBindVertexArray(uiBuffers_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffers_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(DrawVertex)),
                 g.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiBuffers_.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)), g.indices.data(),
                 GL_STREAM_DRAW);
    // The UI takes no instance data: constant identity attributes.
    for (GLuint a = 4; a <= 10; ++a) glDisableVertexAttribArray(a);
    for (const CanvasDrawCommand& cmd : canvas.commands()) {
        if (cmd.indexCount == 0) continue;
        if (cmd.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outward so that partly covered pixels stay visible: a clip from 10.4 to 20.2
            // becomes 10 to 21, which is 11 pixels. The clamp to 0 is needed because glScissor
            // rejects negative sizes.
            const auto x0 = static_cast<GLint>(std::floor(cmd.clip.xMin()));
            const auto y0 = static_cast<GLint>(std::floor(cmd.clip.yMin()));
            const auto x1 = static_cast<GLint>(std::ceil(cmd.clip.xMax()));
            const auto y1 = static_cast<GLint>(std::ceil(cmd.clip.yMax()));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Consecutive Default commands need no update. Any other program is sent each time, even
        // when unchanged, since its params can differ from command to command.
        if (cmd.program != program || cmd.program != CanvasProgramId::Default) {
            program = cmd.program;
            glUniform1i(programUniform, static_cast<GLint>(program));
            if (program != CanvasProgramId::Default) glUniform4fv(paramsUniform, 4, cmd.params.data());
        }
        // Commands that draw from neither the font atlas nor a texture use the white texel.
        GLuint tex = white_;
        if (cmd.source == CanvasDrawCommand::Source::FontAtlas)
            tex = FontTexture(atlas);
        else if (cmd.source == CanvasDrawCommand::Source::Texture)
            tex = TextureFor(cmd.texture, images);
        glBindTexture(GL_TEXTURE_2D, tex);
        // The offset is in bytes, four per index, so a firstIndex of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(cmd.firstIndex) * 4));
        ++drawCalls_;
        stats_.vertices += cmd.indexCount;
    }
    // The last command may have left its clip on, which would also limit later clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// ---- Read-back ---------------------------------------------------------------------------------

bool GlRenderer::ReadPixels(int width, int height, ImageRgba& out) const {
    // Reads the framebuffer that is bound, which is 0 after Render has drawn a frame. `out` is
    // left untouched when this check fails.
    if (!ready_ || width <= 0 || height <= 0) return false;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    // GL returns the bottom row first while `out` is filled from the top, so the pixels pass
    // through a second buffer.
    std::vector<uint8_t> rows(out.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 comes from GL row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
    // Every fourth byte is alpha; it is forced to opaque, as blending can leave other values in
    // the framebuffer.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
