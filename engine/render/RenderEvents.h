#pragma once
// The rendering's moments as events: the front end raises them while it draws
// (a frame's start and end, each camera's start and end), so code can time
// the drawing without knowing the renderer. Headless nothing draws and
// nothing is raised. An engine service: subscriptions die with the engine.

#include "engine/core/Event.h"

namespace engine {

class Camera;
class Engine;

class RenderEvents {
public:
    explicit RenderEvents(Engine&) {}
    /// The running engine's events; null without an engine.
    static RenderEvents* Current();

    Event<> beginFrameRendering;
    Event<> endFrameRendering;
    /// Around each camera's drawing (null for a view without a camera).
    Event<const Camera*> beginCameraRendering;
    Event<const Camera*> endCameraRendering;
};

}  // namespace engine
