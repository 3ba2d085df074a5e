#pragma once
// The single owner of the user interface. When the container initialises it,
// it builds the root canvas, makes sure an event system exists, creates every
// element controller (bound in the container, so the windows' parts receive
// theirs), makes one instance of every configured window (hidden), sets up the
// transitions and, on the next tween update, shows the default window. Bound
// as a single, eager instance behind ICanvasService, IInitializable and its
// own class. Main thread only.
//
// Initialize lets the container's DiException through when a controller or a
// window part needs a service that is not bound (a composition error); every
// other call logs its misuse and skips.

#include <memory>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/framework/CanvasWindowsSettings.h"
#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::UI {

class CanvasService final : public ICanvasService, public engine::IInitializable {
public:
    using Contracts = std::tuple<ICanvasService, engine::IInitializable>;
    using Inject = engine::InjectCtor<std::shared_ptr<CanvasWindowsSettings>,
                                      CanvasWindow::Factory&, CanvasElementControllerFactory&>;

    CanvasService(std::shared_ptr<CanvasWindowsSettings> canvasWindowsSettings,
                  CanvasWindow::Factory& canvasWindowFactory,
                  CanvasElementControllerFactory& canvasControllerFactory);
    ~CanvasService() override;
    CanvasService(const CanvasService&) = delete;
    CanvasService& operator=(const CanvasService&) = delete;

    /// Inject method: the transition registry.
    void Construct(ITransitionController& transitionController);
    void Initialize() override;

    engine::Event<CanvasWindow&>& OnShowWindow() override { return onShowWindow; }
    engine::Event<CanvasWindow&>& OnShowPopup() override { return onShowPopup; }
    engine::Event<CanvasWindow&>& OnHidePopup() override { return onHidePopup; }
    engine::Canvas* RootCanvas() const override { return rootCanvas.get(); }
    ITransitionController* TransitionController() const override { return transitionController; }
    CanvasWindow* ActiveWindow() const override;
    bool IsCanvasInitialized() const override { return isCanvasInitialized; }

    using ICanvasService::HideWindow;
    using ICanvasService::ShowWindow;
    void ShowWindow(CanvasWindow& window, bool immediately) override;
    void HideWindow(CanvasWindow& window, bool immediately) override;
    void ShowPopup(CanvasWindow& window, bool immediately) override;
    void HidePopup() override;
    CanvasWindow* FindWindow(std::type_index type) const override;
    CanvasWindow* GetWindow(std::type_index type) const override;
    ICanvasWindowEvents* FindWindowEvents(std::type_index type) const override {
        return FindWindow(type);
    }
    using ICanvasService::GetWindow;

    /// The windows on the stack, bottom first.
    std::vector<CanvasWindow*> WindowsStack() const;

private:
    void BuildRootCanvas();
    void CheckEventSystem();
    void CreateElementControllers();
    void CreateWindows();
    void CreateTransitions();
    void SetupDefaultWindow();
    /// The order the stack gives its entry at `count` (1-based).
    void SetSortingOrder(CanvasWindow& window, int order);

    engine::Event<CanvasWindow&> onShowWindow;
    engine::Event<CanvasWindow&> onShowPopup;
    engine::Event<CanvasWindow&> onHidePopup;
    std::vector<engine::Ref<CanvasWindow>> windowsStack;
    /// In configuration order; one window per run-time type.
    std::vector<std::pair<std::type_index, engine::Ref<CanvasWindow>>> allWindowsPool;
    std::shared_ptr<CanvasWindowsSettings> canvasWindowsSettings;
    CanvasWindow::Factory& canvasWindowFactory;
    CanvasElementControllerFactory& canvasControllerFactory;
    engine::Ref<CanvasWindow> defaultWindow;
    bool isCanvasInitialized = false;
    engine::Ref<engine::Canvas> rootCanvas;
    ITransitionController* transitionController = nullptr;
    engine::Tween showDefaultWindowCall;
};

}  // namespace Brawnex::UI
