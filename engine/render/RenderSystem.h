#pragma once
// The render module's per-engine state: the enabled cameras (Camera::main and
// allCameras read them), renderers and lights in enabling order, the ambient
// lighting, and the trails it advances once per frame after the late
// callbacks. The windowed front end draws from here; headless nothing draws.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class TrailRenderer;

class RenderSystem {
public:
    /// What RenderSettings reads and writes.
    struct Lighting {
        Color ambientLight = RenderSettings::DefaultAmbient();
        float ambientIntensity = 1.0f;
        bool fog = false;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogStart = 0.0f;
        float fogEnd = 300.0f;
    };

    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void RegisterRenderer(Renderer* renderer);
    void UnregisterRenderer(Renderer* renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    void RegisterLight(Light* light);
    void UnregisterLight(Light* light);
    const std::vector<Light*>& lights() const { return lights_; }

    void RegisterTrail(TrailRenderer* trail);
    void UnregisterTrail(TrailRenderer* trail);

    Lighting& lighting() { return lighting_; }

private:
    Engine& engine_;
    PhaseHookHandle hook_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<TrailRenderer*> trails_;
    Lighting lighting_;
};

}  // namespace engine
