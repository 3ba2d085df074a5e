#pragma once
// The render module's per-engine state headless: the cameras in enabling
// order (Camera::main and allCameras read it) and the trails it advances once
// per frame after the late callbacks. The windowed front end will draw from
// here.

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;
class TrailRenderer;

class RenderSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    void RegisterTrail(TrailRenderer* trail);
    void UnregisterTrail(TrailRenderer* trail);

private:
    Engine& engine_;
    PhaseHookHandle hook_;
    std::vector<Camera*> cameras_;
    std::vector<TrailRenderer*> trails_;
};

}  // namespace engine
