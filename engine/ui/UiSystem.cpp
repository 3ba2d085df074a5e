/*
 * Keeps lists of the registered canvases, raycasters and event systems and drives the UI from two
 * engine hooks. One lets the current event system process its input in Update; the other runs
 * UpdateCanvases in LateUpdate. The lists hold plain pointers without duplicates. Their order
 * matters: the front event system is the current one, and canvases that otherwise sort equal keep
 * their registration order.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    hooks_.push_back(engine_.AddHook(
        EnginePhase::Update,
        [this] {
            if (EventSystem* es = currentEventSystem()) es->Process();
        },
        kEventSystemOrder));
    hooks_.push_back(engine_.AddHook(
        EnginePhase::LateUpdate, [this] { UpdateCanvases(); }, kCanvasUpdateOrder));
}

UiSystem::~UiSystem() {
    // The hooks capture this, so they must be removed before the object goes away.
    for (auto h : hooks_) engine_.RemoveHook(h);
}

UiSystem* UiSystem::Instance() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<UiSystem>();
}

UiSystem* UiSystem::Find() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return engine->FindService<UiSystem>();
}

void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

std::vector<Canvas*> UiSystem::RootCanvasesInRenderOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots.push_back(c);
    // An overlay of order 0 with camera canvases of order 5 and 1 gives camera 1, camera 5,
    // overlay. The stable sort keeps registration order for ties.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->renderMode() == RenderMode::ScreenSpaceOverlay;
        const bool bo = b->renderMode() == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return !ao;
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots;
}

void UiSystem::Register(BaseRaycaster* raycaster) {
    if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
        raycasters_.push_back(raycaster);
}

void UiSystem::Unregister(BaseRaycaster* raycaster) {
    std::erase(raycasters_, raycaster);
}

void UiSystem::Register(EventSystem* system) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), system) == eventSystems_.end())
        eventSystems_.push_back(system);
}

void UiSystem::Unregister(EventSystem* system) {
    std::erase(eventSystems_, system);
}

EventSystem* UiSystem::currentEventSystem() const {
    return eventSystems_.empty() ? nullptr : eventSystems_.front();
}

void UiSystem::SetCurrentEventSystem(EventSystem* system) {
    auto it = std::find(eventSystems_.begin(), eventSystems_.end(), system);
    if (it == eventSystems_.end()) return;
    // Moves the system to the front and shifts those before it back by one: choosing C in A, B, C
    // gives C, A, B.
    std::rotate(eventSystems_.begin(), it, it + 1);
}

void UiSystem::UpdateCanvases() {
    // Copy: layout callbacks may enable or disable canvases.
    const std::vector<Canvas*> roots = RootCanvasesInRenderOrder();
    // A separate pass, so every root has its scale and rectangle before any layout is rebuilt.
    for (Canvas* c : roots) {
        if (!c->IsAlive()) continue;
        for (CanvasScaler* s : c->gameObject()->GetComponents<CanvasScaler>())
            if (s->isActiveAndEnabled()) s->Handle();
        c->UpdateRootRect();
    }
    for (Canvas* c : roots) {
        // Checked again, since callbacks run so far may have disabled or destroyed the canvas.
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        RectTransform* rt = c->rectTransform();
        LayoutRebuilder::RebuildHierarchy(rt);
        // Placement comes after the rebuild, because layout may change sizes and positions.
        rt->UpdateSubtree();
    }
    willRenderCanvases.Invoke();
}

}  // namespace engine
