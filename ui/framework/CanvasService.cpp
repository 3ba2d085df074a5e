/*
 * Builds the UI's root canvas, fills it with the windows listed in CanvasWindowsSettings, and then
 * shows and hides them. Initialize runs the set-up in a fixed order, from the canvas through
 * controllers and windows to transitions. After that, windowsStack holds the shown window with the
 * popups over it, and its size gives the sorting order of the newest one, while allWindowsPool
 * maps a concrete window class to its instance. Construct has to come before Initialize, because
 * the transitions are given the transition controller there.
 */
#include "ui/framework/CanvasService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ContractName.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "library/extensions/Extensions.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/ITransitionWindow.h"

namespace Brawnex::UI {

CanvasService::CanvasService(std::shared_ptr<CanvasWindowsSettings> canvasWindowsSettings,
                             CanvasWindow::Factory& canvasWindowFactory,
                             CanvasElementControllerFactory& canvasControllerFactory)
    : canvasWindowsSettings(std::move(canvasWindowsSettings)),
      canvasWindowFactory(canvasWindowFactory),
      canvasControllerFactory(canvasControllerFactory) {}

CanvasService::~CanvasService() {
    // The delayed call captures this, so it must not outlive the service.
    showDefaultWindowCall.Kill();
}

void CanvasService::Construct(ITransitionController& controller) {
    transitionController = &controller;
}

void CanvasService::Initialize() {
    windowsStack.clear();
    allWindowsPool.clear();
    // Multi-touch is always on in the engine's input layer.
    BuildRootCanvas();
    CheckEventSystem();
    // Controllers come before windows: creating one also binds it in the container, where a window
    // element can then take it, as AdBannerCanvasWindowElement does in its Construct.
    CreateElementControllers();
    CreateWindows();
    CreateTransitions();
    SetupDefaultWindow();
    isCanvasInitialized = true;
}

void CanvasService::BuildRootCanvas() {
    const CanvasWindowsSettings& settings = *canvasWindowsSettings;
    engine::GameObject* root = engine::GameObject::Find(settings.SceneRootName());
    if (!root) root = engine::GameObject::Create(settings.SceneRootName());
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    // On failure rootCanvas is not assigned, and the windows are then created with a null parent.
    if (!root || !go) return;
    go->AddComponent<engine::RectTransform>();
    go->transform()->SetParent(root->transform(), false);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(settings.PlaneDistance());
    canvas->SetWorldCamera(engine::Camera::main());
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    const engine::Vector2Int resolution = settings.CanvasScalerBaseResolution();
    scaler->referenceResolution = {static_cast<float>(resolution.x),
                                   static_cast<float>(resolution.y)};
    scaler->matchWidthOrHeight = 0.5f;
    scaler->Handle();
    rootCanvas = canvas;
}

void CanvasService::CheckEventSystem() {
    if (engine::Object::FindObjectOfType<engine::EventSystem>(true)) return;
    if (engine::GameObject* go = engine::GameObject::Create("EventSystem"))
        go->AddComponent<engine::EventSystem>();
}

// The returned controllers can be dropped because the factory's binding captures a shared pointer
// to each. A type that needs an unbound service makes Create throw a DiException, which ends
// Initialize before isCanvasInitialized is set.
void CanvasService::CreateElementControllers() {
    for (const engine::TypeInfo* type :
         Module::General::GetImplementations(typeid(CanvasWindowElementController)))
        canvasControllerFactory.Create(type->cppType);
}

void CanvasService::CreateWindows() {
    engine::Transform* parent = rootCanvas ? rootCanvas->transform() : nullptr;
    const CanvasWindow* defaultTemplate = canvasWindowsSettings->DefaultWindow();
    for (const auto& entry : canvasWindowsSettings->CanvasWindows()) {
        const CanvasWindow* windowTemplate = entry.get();
        if (!windowTemplate) {
            engine::Debug::LogError("An entry of canvasWindows is empty; it is skipped.");
            continue;
        }
        // The dereferenced template gives its concrete class, which is the pool key, so a second
        // StoreCanvasWindow entry, for example, is reported and skipped even if its settings
        // differ.
        const std::type_index type = typeid(*windowTemplate);
        if (FindWindow(type)) {
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "{0} is listed twice in canvasWindows; the first one is kept.",
                engine::ContractName(type)));
            continue;
        }
        std::shared_ptr<CanvasWindow> window = canvasWindowFactory.Create(windowTemplate, parent);
        if (!window) continue;
        allWindowsPool.emplace_back(type, window.get());
        // Compares template addresses, so the default window has to be one of the listed entries;
        // another template of the same class doesn't count.
        if (windowTemplate == defaultTemplate) defaultWindow = window.get();
    }
    // A second pass, so that a window's Initialize can already find the other pooled windows
    // through GetWindow.
    for (auto& [type, window] : allWindowsPool) {
        if (!window) continue;
        window->Initialize();
        window->Hide(true);
    }
}

void CanvasService::CreateTransitions() {
    for (const engine::TypeInfo* type :
         Module::General::GetImplementations(typeid(ITransitionWindowElementController))) {
        auto transition =
            canvasControllerFactory.CreateTransitionWindowElementController(type->cppType);
        if (!transition) continue;
        transition->SetCanvasService(this);
        transition->SetTransitionController(transitionController);
        if (transitionController) transitionController->SetupTransitionWindowController(transition);
    }
    const TransitionCanvasWindow* transitionTemplate = canvasWindowsSettings->TransitionWindow();
    if (!transitionTemplate) {
        engine::Debug::LogError("No transitionWindow is set; overlay transitions do nothing.");
        return;
    }
    // This window stays out of allWindowsPool, so GetWindow can't find it and SetupDefaultWindow
    // doesn't deactivate it.
    std::shared_ptr<CanvasWindow> window = canvasWindowFactory.Create(
        transitionTemplate, rootCanvas ? rootCanvas->transform() : nullptr);
    if (!window) return;
    window->Initialize();
    if (transitionController)
        transitionController->SetupTransitionWindow(dynamic_cast<ITransitionWindow*>(window.get()));
}

void CanvasService::SetupDefaultWindow() {
    for (auto& [type, window] : allWindowsPool)
        if (window && window->gameObject()) window->gameObject()->SetActive(false);
    if (!defaultWindow) return;
    // Shown on the next tween update, never inside Initialize.
    showDefaultWindowCall = engine::Tween::DelayedCall(
        0.0f,
        [this] {
            // Resolved when the call runs, so a window that is gone by then is skipped.
            if (CanvasWindow* window = defaultWindow.get()) ShowWindow(*window, true);
        },
        true);
}

CanvasWindow* CanvasService::ActiveWindow() const {
    return windowsStack.empty() ? nullptr : windowsStack.back().get();
}

std::vector<CanvasWindow*> CanvasService::WindowsStack() const {
    std::vector<CanvasWindow*> out;
    for (const auto& window : windowsStack) out.push_back(window.get());
    return out;
}

void CanvasService::SetSortingOrder(CanvasWindow& window, int order) {
    if (engine::Canvas* canvas = window.Canvas()) canvas->SetSortingOrder(order);
}

// Starts a new stack but doesn't hide the windows that were in the old one; that takes a
// HideWindow call. The new size is 1, so with a sorting offset of 100 the window gets order 100,
// the first popup 200 and the next 300.
void CanvasService::ShowWindow(CanvasWindow& window, bool immediately) {
    windowsStack.clear();
    windowsStack.emplace_back(&window);
    // A window that overrides sorting keeps its own order; ShowPopup makes no such exception.
    if (!window.OverrideSorting())
        SetSortingOrder(
            window, static_cast<int>(windowsStack.size()) * canvasWindowsSettings->SortingOffset());
    window.Show(immediately);
    onShowWindow.Invoke(window);
}

// Leaves windowsStack alone and raises no event, so ActiveWindow can still return this window.
void CanvasService::HideWindow(CanvasWindow& window, bool immediately) {
    window.Hide(immediately);
}

void CanvasService::ShowPopup(CanvasWindow& window, bool /*immediately*/) {
    windowsStack.emplace_back(&window);
    SetSortingOrder(window,
                    static_cast<int>(windowsStack.size()) * canvasWindowsSettings->SortingOffset());
    // A popup always shows with its animation.
    window.Show(false);
    onShowPopup.Invoke(window);
}

void CanvasService::HidePopup() {
    // The bottom entry is the window under the popups, so there is something to hide only from
    // size 2 on.
    if (windowsStack.size() < 2) {
        engine::Debug::LogError("Can't hide the last CanvasWindow!");
        return;
    }
    // Copied before the pop, which destroys the stack's own entry.
    engine::Ref<CanvasWindow> top = windowsStack.back();
    windowsStack.pop_back();
    CanvasWindow* window = top.get();
    if (!window) return;
    SetSortingOrder(*window, 0);
    window->Hide(false);
    onHidePopup.Invoke(*window);
}

// Matches the exact class, so asking for a base of a listed window doesn't find it. A miss is
// silent because CreateWindows uses this to test for duplicates; GetWindow adds the error.
CanvasWindow* CanvasService::FindWindow(std::type_index type) const {
    for (const auto& [key, window] : allWindowsPool)
        if (key == type) return window.get();
    return nullptr;
}

CanvasWindow* CanvasService::GetWindow(std::type_index type) const {
    CanvasWindow* window = FindWindow(type);
    if (!window)
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found {0} in the canvas windows pool.", engine::ContractName(type)));
    return window;
}

}  // namespace Brawnex::UI
