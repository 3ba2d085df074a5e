#pragma once
// The UI's per-engine service: knows the enabled canvases and event systems
// and drives them from the engine loop:
//   Update, order -900 (after input, before game code): the current event
//     system turns this frame's pointer state into UI events;
//   LateUpdate, order 1000 (after game code): every canvas is updated:
//     scalers, root rectangles, layout, element placement; then
//     willRenderCanvases.
// Components register themselves when enabled; game code uses Canvas and
// EventSystem rather than this class.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class EventSystem;

class UiSystem {
public:
    static constexpr int kEventSystemOrder = -900;
    static constexpr int kCanvasUpdateOrder = 1000;

    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The running engine's UI system, made on first use; null without an
    /// engine or while it shuts down.
    static UiSystem* Instance();
    /// As Instance, but never makes it.
    static UiSystem* Find();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    /// Enabled canvases in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    /// Enabled root canvases, drawn first to last: camera and world canvases
    /// before overlays, then by sorting order, then by enabling order.
    std::vector<Canvas*> RootCanvasesInRenderOrder() const;

    void Register(BaseRaycaster* raycaster);
    void Unregister(BaseRaycaster* raycaster);
    /// Enabled raycasters in the order they were enabled.
    const std::vector<BaseRaycaster*>& raycasters() const { return raycasters_; }

    void Register(EventSystem* system);
    void Unregister(EventSystem* system);
    /// The first enabled event system (or the one made current).
    EventSystem* currentEventSystem() const;
    void SetCurrentEventSystem(EventSystem* system);

    /// Scalers, root rectangles, layout and placement of every canvas.
    void UpdateCanvases();

    /// After every canvas update: the drawing front end collects here.
    Event<> willRenderCanvases;

private:
    Engine& engine_;
    std::vector<PhaseHookHandle> hooks_;
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<BaseRaycaster*> raycasters_;
};

}  // namespace engine
